// The effects of the bomb pairs that the board starts by name.
#include "board/BoardEffects.h"
#include "pieces/effects/PlaneFly.h"

namespace Tolva {

void BoardEffects::LaunchPlane(MatchManager& board, Vec2 position, int type) {
    PlaneFly::Launch(board, position, type);
}

}  // namespace Tolva
