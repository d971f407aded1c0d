#include "game/controller/GuildRouter.h"

namespace Tolva {

// PENDING(net): fill in this router.
void GuildRouter::OnHomeEvent(const DPSelectedItemEventArgs&) {}
void GuildRouter::CloseGuildAddWindow() {}
void GuildRouter::CloseGuildDetailWindow() {}

}  // namespace Tolva
