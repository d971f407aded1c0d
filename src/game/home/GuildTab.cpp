#include "game/home/GuildTab.h"

namespace Tolva {

TOLVA_COMPONENT(GuildTab);

// PENDING(net): fill in this page. Home().ShowView(...), Home().EnterState(...), Raise(HomeEvent::...).

}  // namespace Tolva
