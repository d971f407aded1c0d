// The egg that a chicken lays, on its way to the goal counter.
#pragma once

#include "pieces/collect/CollectFlight.h"

namespace Tolva {

class CollectEgg final : public CollectFlight {
public:
    void InitCollect(MatchManager& board, Ref<MatchCollectItem> collect);

private:
    Routine WaitCollect(Ref<MatchCollectItem> collect);
};

}  // namespace Tolva
