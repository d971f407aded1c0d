#include "game/controller/GuildCommands.h"

namespace Tolva {

// PENDING(net): fill in this router.
void GuildCommands::Listen() {}
void GuildCommands::NetSendActTeamPlayerClear() {}

}  // namespace Tolva
