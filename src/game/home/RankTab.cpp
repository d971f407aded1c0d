#include "game/home/RankTab.h"

namespace Tolva {

TOLVA_COMPONENT(RankTab);

// PENDING(net): fill in this page. Home().ShowView(...), Home().EnterState(...), Raise(HomeEvent::...).

}  // namespace Tolva
