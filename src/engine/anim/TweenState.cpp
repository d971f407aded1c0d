/*
 * Owns the launched tweens and moves them through time. StepTweens adds the passed time to each
 * tween that is not nested and calls Seek, which starts it, plays out the loops it has passed,
 * shows the present progress and runs the callbacks. A sequence does the same to its steps through
 * Show, so their time comes from the sequence and not from the list. Killing a tween only sets a
 * flag, and StepTweens erases dead and completed entries after its loop.
 */
#include "engine/anim/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/CallCopy.h"
#include "engine/base/Faults.h"
#include "engine/scene/Time.h"

namespace Tolva {
namespace {

// Steps are summed in binary fractions, which would otherwise leave many a tween one frame late.
constexpr float TimeTolerance = 1e-4f;

std::vector<std::shared_ptr<TweenState>> tweens;

}  // namespace

std::shared_ptr<TweenState> TweenState::Launch(Ref<Object> owner, float duration) {
    Require(std::isfinite(duration), "a tween's length must be a number; loop it to run for ever");
    const auto tween = tweens.emplace_back(std::make_shared<TweenState>());
    tween->owner = owner;
    tween->duration = std::max(duration, 0.0f);
    return tween;
}

float TweenState::TotalLength() const {
    // The delay counts once and not for every loop: a delay of 1 with 3 loops of 2 makes 7.
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * loops;
}

bool TweenState::Moves(const std::function<bool(const Node&)>& test) const {
    return (target && test(*target)) ||
           std::ranges::any_of(steps, [&](const Step& step) { return step.tween->Moves(test); });
}

void TweenState::Seek(float time) {
    if (completed || !IsAlive() || time + TimeTolerance < delay) return;
    if (!std::exchange(started_, true)) {
        CallCopy(onStart);
        // The start callback may have killed the tween or destroyed its target, so this checks
        // again before `begin` reads it.
        if (begin && IsAlive()) apply_ = begin();
    }

    const bool ending = time + TimeTolerance >= TotalLength();
    const float cycles = duration > 0 ? std::max(time - delay, 0.0f) / duration : 0;
    // With a duration of 2 and 3 loops, time 5 gives 2.5 cycles, which is loop 2 at progress 0.5.
    // At the end it stays on the last loop with progress 1, instead of the start of a fourth.
    const int loop = ending ? loops - 1 : static_cast<int>(cycles);
    for (; loop_ < loop && IsAlive(); ++loop_) {
        // A long frame can pass several loops. Each is shown at its end first, so that the steps
        // finish and run their callbacks before they are rewound.
        Show(loop_, 1);
        for (const Step& step : steps) step.tween->Rewind();
    }
    if (IsAlive()) Show(loop, ending ? 1 : cycles - loop);
    if (IsAlive()) CallCopy(onUpdate);
    if (!ending || !IsAlive()) return;
    // Set before the callback, which may call Complete again or ask whether the tween is active.
    completed = true;
    CallCopy(onComplete);
}

void TweenState::Show(int loop, float progress) {
    const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float eased = Evaluate(ease, backwards ? 1 - progress : progress);
    if (apply_) apply_(eased);
    if (backwards) {
        // Runs in reverse so that, when two steps move the same property, the earlier one has the
        // last word.
        for (size_t i = steps.size(); i-- > 0;) steps[i].tween->ShowBackwards(eased * duration - steps[i].at);
        return;
    }
    for (size_t i = 0; i < steps.size() && IsAlive(); ++i) steps[i].tween->Seek(eased * duration - steps[i].at);
}

// Steps that the way back has not reached yet keep their hands off.
void TweenState::ShowBackwards(float time) {
    // Steps with nothing to apply, such as callbacks, do nothing on the way back, and a zero
    // duration would divide by zero below.
    if (!IsAlive() || !apply_ || time > TotalLength() || duration == 0) return;
    apply_(Evaluate(ease, (time - delay) / duration));
}

void TweenState::Rewind() {
    // Leaves started_ and apply_ alone, so a repeated step keeps its first starting value and does
    // not run onStart again.
    completed = false;
    loop_ = 0;
    for (const Step& step : steps) step.tween->Rewind();
}

void StepTweens() {
    // Callbacks may launch tweens during the loop; these go to the end of the list and wait for
    // the next call.
    const size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState& tween = *tweens[i];
        if (tween.nested) continue;
        tween.elapsed += tween.ignoresTimeScale ? Time::Step : Time::Delta();
        if (!Faults::Guard([&] { tween.Seek(tween.elapsed); })) tween.killed = true;
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->nested || tween->completed || !tween->IsAlive(); });
}

void ClearTweens() {
    tweens.clear();
}

void KillTweens(NodeRef target) {
    const auto isTarget = [wanted = target.Get()](const Node& node) { return &node == wanted; };
    for (const auto& tween : tweens) tween->killed |= tween->Moves(isTarget);
}

void KillTweensInside(NodeRef root) {
    if (!root) return;
    const auto isInside = [ancestor = root.Get()](const Node& node) { return node.IsInside(*ancestor); };
    for (const auto& tween : tweens) {
        const Ref<Component> owner = tween->owner.As<Component>();
        // Also ends tweens without a target, such as delays, when the component that owns them
        // lies in the subtree.
        tween->killed |= tween->Moves(isInside) || (owner && isInside(owner->GetNode()));
    }
}

}  // namespace Tolva
