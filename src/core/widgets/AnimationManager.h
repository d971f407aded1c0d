// Times an animator state: says when ten rounds of the animator's first clip have passed, whatever the state asked
// for, so that one component times every state of its animator alike.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Control.h"

namespace Tolva {

class Animator;

class AnimationManager final : public Component {
public:
    static constexpr float Rounds = 10;
    static constexpr float FadeSeconds = 0.25f;

    // Ignored while a state is being timed.
    void initState(const std::string& state);

    std::function<void(Ref<Object> sender)> AniChanged;

    void Update() override;

private:
    Control<Animator> animator{this};
    float RunTime = 0;
    float CurTime = 0;
    bool RunBool = false;
};

}  // namespace Tolva
