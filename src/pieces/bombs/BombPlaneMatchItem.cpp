/*
 * Sets off the plane bomb: the cross of cells is hit first, then a plane is launched from the
 * piece's own position.
 */
#include "pieces/bombs/BombPlaneMatchItem.h"

#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "pieces/Sounds.h"
#include "pieces/effects/PlaneFly.h"

namespace Tolva {

TOLVA_COMPONENT(BombPlaneMatchItem);
TOLVA_COMPONENT(BombPlaneMatchItem1);

void BombPlaneMatchItem::InitMatchItemHandler() {
    Sounds::Play("propeller_creation");
}

void BombPlaneMatchItem::GoOff() {
    HitCross();
    CreatePlaneFly();
}

void BombPlaneMatchItem::CreatePlaneFly() {
    PlaneFly::Launch(Board(), GetLocalPosition(), PlaneFly::FromBomb);
}

void BombPlaneMatchItem::HitCross() {
    MatchManager& board = Board();
    const Cell self = GetCell();
    board.SetClearMatchItem(self.x, self.y);
    // No bounds are checked here: a bomb in column 0 also passes column -1, so SetClearMatchItem
    // must accept cells off the board.
    for (const Cell step : Step::All) {
        const Cell cell = self + step;
        board.SetClearMatchItem(cell.x, cell.y);
    }
    MatchTools::GetEffectObj("BombPlaneCrossFire", GetLocalPosition(), 2);
}

}  // namespace Tolva
