// A coin on its way to the gold counter: from a cleared gold piece, or one of the bonus coins of a won level. It
// leaves when its clip says so.
#pragma once

#include <functional>

#include "board/goals/MatchCollectItem.h"
#include "pieces/collect/CollectFlight.h"

namespace Tolva {

class CollectGold final : public CollectFlight {
public:
    void InitCollect(MatchManager& board, Ref<MatchCollectItem> collect);
    void InitEndCollect(int index, MatchManager& board, Ref<MatchCollectItem> collect);

    bool OnAnimationEvent(const AnimationEvent& event) override;

private:
    Control<Animator> ani{this, {}};
    std::function<void()> Eve;  // Runs at the clip's MyCallBack.
};

}  // namespace Tolva
