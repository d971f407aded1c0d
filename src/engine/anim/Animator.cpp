/*
 * Plays clips on numbered layers, poses the node through Pose and sends out the clips' events.
 * Begin puts a clip on its layer and lists the animator in `playing`; once a frame StepAll steps
 * the listed animators and drops those with nothing left to play. A step moves the time, shows the
 * pose, fires the events that are due and only then loops, goes on to the next clip or finishes.
 * Event handlers may call Play or Stop in the middle of this, so each layer has a serial that
 * reveals the change.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Pose.h"
#include "engine/base/Faults.h"
#include "engine/base/Shutdown.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"

namespace Tolva {
namespace {

// Steps are summed in binary fractions, which would otherwise leave many an event one frame late.
constexpr float TimeTolerance = 1e-4f;

// Holds an animator at most once, guarded by its `listed_` flag. The references let one be
// destroyed while it is still listed.
std::vector<Ref<Animator>> playing;
std::function<bool(const AnimationEvent&)> fallbackHandler;
const ResetAtShutdown reset{playing, fallbackHandler};

}  // namespace

TOLVA_COMPONENT(Animator);

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Configure(const Attributes& attributes) {
    attributes.Read("speed", speed_);
    if (std::isnan(speed_)) attributes.Reject("speed", "a number");
    if (GetNode().description) clips_ = GetNode().description->clips;
    pose_ = std::make_unique<Pose>(GetNode());
    // One layer for each number up to the highest in use: clips on layers 0 and 3 make four. The
    // vector is not resized later, so references into it survive event handlers.
    for (const auto& clip : clips_) layers_.resize(std::max<size_t>(layers_.size(), clip->layer + 1));
}

void Animator::OnEnable() {
    for (const auto& clip : clips_) {
        // Play fills the layer, so the first automatic clip of each layer wins. Disabling empties
        // the layers, so enabling again starts these clips afresh.
        if (clip->autoPlay && !layers_[clip->layer].clip) Play(clip->name);
    }
}

void Animator::OnDisable() {
    Stop();
}

void Animator::Play(std::string_view state, float normalizedTime) {
    Begin(state, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    Begin(state, 0, seconds);
}

void Animator::Begin(std::string_view state, float normalizedTime, float fadeLength) {
    Require(!std::isnan(normalizedTime) && !std::isnan(fadeLength), "{}: play {} at a time that is a number",
            GetNode().GetPath(), state);
    const AnimationClip* clip = FindClip(state);
    if (!clip) return Faults::ReportMissing("clip", fmt::format("{} of {}", state, GetNode().GetName()));

    Layer& layer = layers_[clip->layer];
    const float time = std::clamp(normalizedTime, 0.0f, 1.0f) * clip->length;
    // Events before the start are skipped, but one exactly at it still fires. Starting a 2 s clip
    // at 0.5 gives time 1, so of events at 0.5, 1 and 1.5 the second is next. It fires in the next
    // step, not here.
    const size_t nextEvent =
        std::ranges::lower_bound(clip->events, time, {}, &AnimationEvent::time) - clip->events.begin();
    // A clip whose tracks find no target throws here, before the layer has let go of what it played.
    pose_->Switch(*clip, fadeLength > 0);
    // Assigning the whole layer also resets its loops, fade time and finished mark. The serial
    // rises even when the same clip starts again.
    layer = {.clip = clip, .time = time, .nextEvent = nextEvent, .fadeLength = fadeLength, .serial = layer.serial + 1};
    if (!std::exchange(listed_, true)) playing.emplace_back(this);
    pose_->Show(*clip, time, fadeLength > 0 ? 0 : 1);
}

void Animator::Stop() {
    // Raising the serial tells a step in progress that its clip is gone. The animator stays listed
    // until StepAll clears it out, so a Play before then does not add it twice.
    for (Layer& layer : layers_) layer = {.serial = layer.serial + 1};
    pose_->Rest();
}

const AnimationClip* Animator::FindClip(std::string_view state) const {
    const auto found = std::ranges::find_if(clips_, [&](const auto& clip) { return clip->name == state; });
    return found == clips_.end() ? nullptr : found->get();
}

bool Animator::HasState(std::string_view state) const {
    return FindClip(state) != nullptr;
}

std::vector<std::string> Animator::GetStates() const {
    std::vector<std::string> states;
    for (const auto& clip : clips_) states.push_back(clip->name);
    return states;
}

float Animator::GetClipLength(std::string_view state) const {
    const AnimationClip* clip = FindClip(state);
    return clip ? clip->length : 0;
}

float Animator::GetClipFrameRate(std::string_view state) const {
    const AnimationClip* clip = FindClip(state);
    return clip ? clip->frameRate : 0;
}

void Animator::SetSpeed(float speed) {
    Require(!std::isnan(speed), "an animator's speed must be a number");
    speed_ = speed;
}

std::string_view Animator::GetCurrentState(int layer) const {
    const bool plays = layer >= 0 && layer < std::ssize(layers_) && layers_[layer].clip;
    return plays ? std::string_view(layers_[layer].clip->name) : std::string_view();
}

float Animator::GetNormalizedTime(int layer) const {
    if (GetCurrentState(layer).empty()) return 0;
    const Layer& current = layers_[layer];
    // Two full loops and 0.25 s of a 0.5 s clip give 2.5. A clip without length counts as being at
    // its end.
    return current.clip->length > 0 ? current.loops + current.time / current.clip->length : 1;
}

void Animator::SetFallbackHandler(std::function<bool(const AnimationEvent&)> handler) {
    fallbackHandler = std::move(handler);
}

void Animator::StepAll() {
    // Handlers may start other animators, which are appended and wait for the next frame. Going by
    // index stays valid when the vector grows.
    const size_t count = playing.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = playing[i].Get();
        // An animator whose step fails is stopped, so the fault does not come back every frame.
        // Faults in event handlers are guarded separately and do not lead here.
        if (animator && animator->IsActiveAndEnabled() && !Faults::Guard([&] { animator->Step(); })) animator->Stop();
    }
    std::erase_if(playing, [](const Ref<Animator>& animator) {
        if (!animator) return true;
        // A finished layer keeps its clip for GetCurrentState but needs no more steps. A later
        // Play lists the animator again.
        animator->listed_ =
            std::ranges::any_of(animator->layers_, [](const Layer& l) { return l.clip && !l.finished; });
        return !animator->listed_;
    });
}

void Animator::Step() {
    for (size_t index = 0; index < layers_.size(); ++index) {
        if (layers_[index].clip && !layers_[index].finished) StepLayer(index);
    }
}

void Animator::StepLayer(size_t index) {
    Layer& layer = layers_[index];
    const AnimationClip& clip = *layer.clip;
    // A negative speed counts as 0 and never runs backwards. The fade below uses the plain frame
    // time, so it goes on even while the clip is held.
    const float time = layer.time + Time::Delta() * std::max(speed_, 0.0f);
    const bool atEnd = time + TimeTolerance >= clip.length;
    layer.time = atEnd ? clip.length : time;
    layer.fadeTime += Time::Delta();
    const float weight = layer.fadeTime < layer.fadeLength ? layer.fadeTime / layer.fadeLength : 1;
    pose_->Show(clip, layer.time, weight);

    // Showing the pose or firing an event may have replaced or stopped the clip; what follows must
    // not then touch the new state.
    if (layer.clip != &clip || !FireEvents(index) || !atEnd) return;
    if (clip.loop && clip.length > 0) {
        ++layer.loops;
        // The overshoot carries over: a 0.5 s clip that reaches 0.51 goes on from 0.01. The
        // tolerance can end a clip slightly early, hence the floor of 0. A step longer than the
        // clip still counts as one loop.
        layer.time = std::fmod(std::max(time - clip.length, 0.0f), clip.length);
        layer.nextEvent = 0;
    } else if (!clip.next.empty()) {
        // Marked before Play, so a missing next clip is reported once, and a next clip on another
        // layer leaves this one ended.
        layer.finished = true;
        Play(clip.next);
    } else {
        // A clip shorter than its fade is held at its end until the fade is complete: 0.2 s with a
        // 0.5 s fade is stepped for 0.5 s.
        layer.finished = weight == 1;
    }
}

// Gives whether the layer still plays the same clip afterwards.
bool Animator::FireEvents(size_t index) {
    Layer& layer = layers_[index];
    const uint32_t serial = layer.serial;
    const std::vector<AnimationEvent>& events = layer.clip->events;
    while (layer.nextEvent < events.size() && events[layer.nextEvent].time <= layer.time + TimeTolerance) {
        // The index moves on before the handler runs, so an event whose handler fails is not sent
        // again.
        const AnimationEvent& event = events[layer.nextEvent++];
        Faults::Guard([&] { Dispatch(event); });
        // Comparing clips would miss a handler that restarts the same one.
        if (layer.serial != serial) return false;
    }
    return true;
}

void Animator::Dispatch(const AnimationEvent& event) {
    bool taken = false;
    const auto& components = GetNode().Components();
    // Every component is offered the event, even after one has taken it. The size is read anew
    // each time, as a handler may add components.
    for (size_t i = 0; i < components.size(); ++i) taken |= components[i]->OnAnimationEvent(event);
    if (taken || (fallbackHandler && fallbackHandler(event))) return;
    Fail("no component of {} takes the animation event {}", GetNode().GetPath(), event.name);
}

}  // namespace Tolva
