/*
 * Sets up tweens and builds sequences through weak handles: each call locks the state, changes it
 * if it still exists and returns the handle for chaining. A sequence is a tween with steps, and
 * the append, join and callback calls all come down to Insert, which places a step and stretches
 * the sequence to cover it. A step's length is read at that moment, so its delay and loops must be
 * set before it is added.
 */
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenState.h"
#include "engine/base/Faults.h"

namespace Tolva {

Tween Tween::SetEase(Ease ease) const {
    if (const auto state = state_.lock()) state->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    Require(std::isfinite(seconds), "a tween's delay must be a number");
    if (const auto state = state_.lock()) state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (const auto state = state_.lock()) {
        // A count of 0 plays once, and a negative count runs without end.
        state->loops = count == 0 ? 1 : count;
        state->loopType = type;
    }
    return *this;
}

Tween Tween::IgnoreTimeScale() const {
    if (const auto state = state_.lock()) state->ignoresTimeScale = true;
    return *this;
}

Tween Tween::SetTarget(NodeRef target) const {
    if (const auto state = state_.lock()) {
        state->target = target;
        // Tells a tween that had no target from one whose target was destroyed; only the second
        // counts as dead.
        state->hasTarget = true;
    }
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const {
    if (const auto state = state_.lock()) state->onStart = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (const auto state = state_.lock()) state->onUpdate = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (const auto state = state_.lock()) state->onComplete = std::move(callback);
    return *this;
}

Tween Tween::Insert(float at, const Tween& step) const {
    const auto sequence = state_.lock();
    const auto tween = step.state_.lock();
    if (!sequence || !tween) return *this;
    Require(std::isfinite(at), "a step of a sequence must start at a number");
    Require(tween->loops > 0 && tween != sequence, "a step of a sequence must come to an end");
    // StepTweens drops nested tweens from its list, so from then on the sequence keeps the step in
    // existence and moves it.
    tween->nested = true;
    sequence->steps.push_back({at, tween});
    // A step of length 2 at 0.5 stretches a sequence of 1 to 2.5, while a step of 0.3 there leaves
    // it at 1.
    sequence->duration = std::max(sequence->duration, at + tween->TotalLength());
    return *this;
}

Tween Tween::Append(const Tween& step) const {
    const auto sequence = state_.lock();
    return sequence ? Insert(sequence->duration, step) : *this;
}

Tween Tween::Join(const Tween& step) const {
    const auto sequence = state_.lock();
    // Takes the start of the step inserted last, which may be a callback or an interval, and not
    // the latest start in time.
    return sequence ? Insert(sequence->steps.empty() ? 0 : sequence->steps.back().at, step) : *this;
}

Tween Tween::AppendInterval(float seconds) const {
    const auto sequence = state_.lock();
    return sequence ? Append(TweenFactory(sequence->owner).Delay(seconds, {})) : *this;
}

Tween Tween::InsertCallback(float at, std::function<void()> callback) const {
    const auto sequence = state_.lock();
    return sequence ? Insert(at, TweenFactory(sequence->owner).Delay(0, std::move(callback))) : *this;
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    const auto sequence = state_.lock();
    return sequence ? InsertCallback(sequence->duration, std::move(callback)) : *this;
}

bool Tween::IsActive() const {
    const auto state = state_.lock();
    return state && state->IsAlive() && !state->completed;
}

void Tween::Kill() const {
    if (const auto state = state_.lock()) state->killed = true;
}

void Tween::Complete() const {
    // An endless tween has no end to jump to, so it is left running.
    if (const auto state = state_.lock(); state && state->loops > 0) state->Seek(state->TotalLength());
}

Wait Tween::WaitForCompletion() const {
    // The copied handle is weak, so waiting does not keep the tween in existence, and a killed
    // tween ends the wait too.
    return Wait::Until([tween = *this] { return !tween.IsActive(); });
}

}  // namespace Tolva
