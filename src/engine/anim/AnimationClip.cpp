/*
 * Reads animation clips from template elements and samples their tracks at a given time. Read goes
 * through a clip's children, and ReadTrack and ReadEvent turn each into sorted keys or an event,
 * while the clip's length grows to cover them. An explicit length then overrides that sum, and
 * events are fitted into it. Sample relies on what reading guarantees: a track has at least one
 * key, and its keys are in time order.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <limits>

#include "engine/base/Faults.h"
#include "engine/base/Strings.h"
#include "engine/templates/Arithmetic.h"
#include "engine/templates/TemplateExpander.h"

namespace Tolva {
namespace {

constexpr int MaxLayer = 15;
constexpr float KeyTolerance = 1e-4f;
// Stands for an event at "end" until the clip's length is known; Read then lowers it to that
// length.
constexpr float AtTheEnd = std::numeric_limits<float>::infinity();
constexpr std::string_view KeyForm = "keys such as \"0: 1; 0.2: 1.1,0.9 OutBack\"";

// For "0.2: 1.1,0.9 OutBack" the time is 0.2, the last word replaces the track's ease, and
// "1.1,0.9" is parsed as the value.
AnimationKey ReadKey(const Attributes& attributes, const std::string& text, AnimatedProperty property, Ease ease) {
    const size_t colon = text.find(':');
    const std::optional<float> time = EvaluateArithmetic(Trim(text.substr(0, colon)));
    if (colon == std::string::npos || !time) attributes.Reject("keys", KeyForm);

    AnimationKey key{.time = *time, .ease = ease};
    std::vector<std::string> words = SplitWords(text.substr(colon + 1));
    // A single word is always the value, so a sprite that shares its name with an ease can still
    // be given.
    if (const auto named = words.size() > 1 ? EaseFromName(words.back()) : std::nullopt) {
        key.ease = *named;
        words.pop_back();
    }
    key.text = Join(words, "");
    if (property == AnimatedProperty::Sprite) return key;

    const std::optional<Vec4> value = ParseVector(key.text == "true" ? "1" : key.text == "false" ? "0" : key.text);
    if (!value) attributes.Reject("keys", KeyForm);
    key.value = *value;
    return key;
}

AnimationTrack ReadTrack(const Attributes& attributes) {
    AnimationTrack track;
    attributes.Read("target", track.target);
    attributes.Read("keep", track.keep);
    if (!attributes.Has("property")) attributes.Reject("property", "given");
    // The names stand in the order of AnimatedProperty, so a new property goes to the same place
    // in both.
    attributes.Read("property", track.property,
                    {"pos", "x", "y", "offset", "scale", "rotation", "alpha", "color", "size", "fill", "dissolve",
                     "box", "boxCenter", "depth", "sprite", "active", "boxOn"});
    // Switching off the animator's own node would call its OnDisable and so stop the clip that did
    // it.
    if (track.property == AnimatedProperty::Active && track.target.empty()) attributes.Reject("target", "a descendant");
    const std::optional<Ease> ease = EaseFromName(attributes.Get<std::string>("ease", "InOutSine"));
    if (!ease) attributes.Reject("ease", "an ease such as OutQuad");

    for (const std::string& text : Split(attributes.Get<std::string>("keys", ""), ';')) {
        // Blank parts are skipped, so a semicolon after the last key does no harm.
        if (!Trim(text).empty()) track.keys.push_back(ReadKey(attributes, text, track.property, *ease));
    }
    if (track.keys.empty()) attributes.Reject("keys", KeyForm);
    // Keys with equal times keep their written order, which allows a jump: with "0: 0; 0.5: 1;
    // 0.5: 3" the value glides to 1 and is 3 from 0.5 s on.
    std::ranges::stable_sort(track.keys, {}, &AnimationKey::time);
    return track;
}

AnimationEvent ReadEvent(const Attributes& attributes) {
    AnimationEvent event;
    event.time = attributes.Get<std::string>("time", "") == "end" ? AtTheEnd : attributes.Get("time", 0.0f);
    attributes.Read("name", event.name);
    attributes.Read("arg", event.argument);
    return event;
}

}  // namespace

int AnimationEvent::IntArgument() const {
    return ParseInt(argument);
}
float AnimationEvent::FloatArgument() const {
    return ParseFloat(argument);
}

const AnimationKey& AnimationTrack::KeyAt(float time) const {
    // A clip's time is a sum of frame steps, so a key at 0.75 s may be reached at 0.7499999 s.
    const auto after = std::ranges::upper_bound(keys, time + KeyTolerance, {}, &AnimationKey::time);
    return after == keys.begin() ? *after : *(after - 1);
}

// The ease comes from the key being approached. With 0 at 0 s and a Linear key of 10 at 1 s, time
// 0.25 gives 2.5.
Vec4 AnimationTrack::Sample(float time) const {
    const AnimationKey& from = KeyAt(time);
    // The last key has no successor to glide to. A time at or before the key occurs ahead of the
    // first key or within KeyAt's tolerance, and would make the progress negative.
    if (!Glides() || &from == &keys.back() || time <= from.time) return from.value;
    const AnimationKey& to = *(&from + 1);
    return glm::mix(from.value, to.value, Evaluate(to.ease, (time - from.time) / (to.time - from.time)));
}

AnimationClip AnimationClip::Read(const Element& element) {
    const Attributes& attributes = element.attributes;
    AnimationClip clip{.origin = attributes.origin};
    attributes.Read("name", clip.name);
    attributes.Read("next", clip.next);
    attributes.Read("layer", clip.layer);
    attributes.Read("frameRate", clip.frameRate);
    // The negated comparison also refuses NaN.
    if (!(clip.frameRate > 0)) attributes.Reject("frameRate", "more than 0");
    attributes.Read("loop", clip.loop);
    attributes.Read("auto", clip.autoPlay);
    if (clip.layer < 0 || clip.layer > MaxLayer) attributes.Reject("layer", "from 0 to 15");

    for (const Element& child : element.children) {
        if (child.tag == "Track") {
            // The last key is the latest one because ReadTrack has sorted them.
            clip.length = std::max(clip.length, clip.tracks.emplace_back(ReadTrack(child.attributes)).keys.back().time);
        } else {
            Require(child.tag == "Event", "{}: a clip holds only tracks and events", child.attributes.origin);
            const float time = clip.events.emplace_back(ReadEvent(child.attributes)).time;
            // An "end" event must not count here, or the length would become infinite.
            if (time != AtTheEnd) clip.length = std::max(clip.length, time);
        }
    }
    attributes.Read("length", clip.length);
    if (!(clip.length >= 0)) attributes.Reject("length", "0 or more");
    // Must follow the reading of the length: with length 0.6, an event at 0.8 and one at "end"
    // both move to 0.6. Sorting comes afterwards because this changes times.
    for (AnimationEvent& event : clip.events) event.time = std::min(event.time, clip.length);
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
    return clip;
}

}  // namespace Tolva
