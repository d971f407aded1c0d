// A set of three flowers on its way to the goal counter.
#pragma once

#include "pieces/collect/CollectFlight.h"

namespace Tolva {

class CollectFlowerThree final : public CollectFlight {
public:
    CollectFlowerThree();

    void InitCollect(MatchManager& board, Ref<MatchCollectItem> collect);
};

}  // namespace Tolva
