/*
 * Lets the egg lie for 0.3 s, then shrinks it and sends it to the counter; Launch comes before the
 * wait, so the board counts the pause as part of the flight.
 */
#include "pieces/collect/CollectEgg.h"

#include "board/goals/MatchCollectItem.h"

namespace Tolva {

TOLVA_COMPONENT(CollectEgg);

namespace {

constexpr float LayingTime = 0.3f;

}  // namespace

void CollectEgg::InitCollect(MatchManager& board, Ref<MatchCollectItem> collect) {
    Launch(board);
    StartCoroutine(WaitCollect(collect));
}

Routine CollectEgg::WaitCollect(Ref<MatchCollectItem> collect) {
    co_await Wait::Seconds(LayingTime);
    Shrink();
    FlyToCounter(collect);
}

}  // namespace Tolva
