// A named animation as a template gives it: tracks of keys, and events.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Ease.h"

namespace Tolva {

struct Element;

// clang-format off
enum class AnimatedProperty {
    Position, X, Y, Offset, Scale, Rotation, Alpha, Color, Size, Fill, Dissolve, BoxSize, BoxCenter,
    // From here on a value switches at its key instead of gliding to it.
    Depth, Sprite, Active, BoxOn,
};
// clang-format on

struct AnimationKey {
    float time = 0;
    Vec4 value{0};
    std::string text;  // For sprites.
    Ease ease = Ease::InOutSine;
};

struct AnimationTrack {
    std::string target;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<AnimationKey> keys;  // At least one, in time order.
    bool keep = false;

    bool Glides() const { return property < AnimatedProperty::Depth; }
    // The last key at or before `time`, or else the first.
    const AnimationKey& KeyAt(float time) const;
    Vec4 Sample(float time) const;
};

struct AnimationClip {
    static AnimationClip Read(const Element& element);

    std::string name;
    std::string next;
    std::string origin;  // For messages.
    float length = 0;
    float frameRate = 60;  // Keys a second, for those who count a clip in frames.
    int layer = 0;
    bool loop = false;
    bool autoPlay = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // In time order.
};

}  // namespace Tolva
