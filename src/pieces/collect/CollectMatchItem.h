// The copy of a cleared piece that a goal needs: it flies to the goal's counter, or into the gem of a curtain of
// its colour, which it then wears down. The copies of one group leave a hundredth of a second apart.
#pragma once

#include "board/goals/MatchCollectItem.h"
#include "board/piece/PieceRef.h"
#include "pieces/collect/CollectFlight.h"

namespace Tolva {

class MatchItem;
struct GMatchItemData;

class CollectMatchItem final : public CollectFlight {
public:
    CollectMatchItem();

    void InitCollect(MatchManager& board, const GMatchItemData& row, Ref<MatchCollectItem> collect, int waitIndex);
    void InitCurtainCollect(MatchManager& board, const GMatchItemData& row, MatchItem& target, int waitIndex);

private:
    Routine wait(float waittime, Ref<MatchCollectItem> collect, Vec2 aim);
    Routine wait1(float waittime);

    Control<Sprite> sprite{this, "sprite"};
    PieceRef TargetCuratin;
    Vec2 curtainAim_;
};

}  // namespace Tolva
