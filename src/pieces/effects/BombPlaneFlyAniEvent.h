// Takes the events of the clips of a plane that carries a bomb: the drawing order of the two bombs it holds, and its
// sounds. It stands beside the plane's animator.
#pragma once

#include <string_view>

#include "engine/scene/Control.h"

namespace Tolva {

class BombPlaneFly;
class Sprite;

class BombPlaneFlyAniEvent final : public Component {
public:
    // "3,1" draws the first carried bomb at depth 3 and the second at 1. Text that does not begin with two whole
    // numbers, or a plane without both bombs, changes nothing.
    void SetDepth(std::string_view text);
    void PlayAudio(std::string_view name);

    bool OnAnimationEvent(const AnimationEvent& event) override;

private:
    Control<BombPlaneFly> bombPlane{this};
    Control<Sprite> obj1s{this, "sprite01", Optional};
    Control<Sprite> obj2s{this, "sprite02", Optional};
};

}  // namespace Tolva
