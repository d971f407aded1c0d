/*
 * Launches, shrinks and sends the flowers off at once, on a curve whose control point lies one
 * unit along x from the start.
 */
#include "pieces/collect/CollectFlowerThree.h"

namespace Tolva {

TOLVA_COMPONENT(CollectFlowerThree);

CollectFlowerThree::CollectFlowerThree() {
    curve_.Ve3Level = {1, 0};
}

void CollectFlowerThree::InitCollect(MatchManager& board, Ref<MatchCollectItem> collect) {
    Launch(board);
    Shrink();
    FlyToCounter(collect);
}

}  // namespace Tolva
