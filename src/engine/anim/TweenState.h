// A running tween, behind its handle.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"

namespace Tolva {

struct TweenState {
    using Apply = std::function<void(float progress)>;

    struct Step {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    // Lists the tween, so that it steps from the next tween phase on.
    static std::shared_ptr<TweenState> Launch(Ref<Object> owner, float duration);

    bool IsAlive() const { return !killed && owner && (!hasTarget || target); }
    float TotalLength() const;
    bool Moves(const std::function<bool(const Node&)>& test) const;
    // Shows the tween `time` seconds after its launch, and runs the callbacks passed on the way there.
    void Seek(float time);

    Ref<Object> owner;
    Ref<Node> target;
    // Reads the starting value when the delay is over. A sequence has steps instead.
    std::function<Apply()> begin;
    std::vector<Step> steps;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool hasTarget = false;
    bool ignoresTimeScale = false;
    bool nested = false;
    bool completed = false;
    bool killed = false;

private:
    void Show(int loop, float progress);
    void ShowBackwards(float time);
    void Rewind();

    Apply apply_;
    int loop_ = 0;
    bool started_ = false;
};

void StepTweens();
void ClearTweens();

}  // namespace Tolva
