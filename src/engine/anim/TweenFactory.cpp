/*
 * Makes the tweens on top of a launched TweenState. Those that change something get a `begin`
 * function, which runs once the delay is over and returns the function that shows a given
 * progress. Change and Follow read the target's value inside `begin`, so they start from where the
 * target is at that moment and not from where it was at the call. Tweens made through the local
 * Launch end with their target as well as their owner, while Value, Sequence and Delay depend on
 * the owner alone until SetTarget is called.
 */
#include <algorithm>

#include "engine/anim/Polyline.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenState.h"
#include "engine/base/Faults.h"
#include "engine/base/Random.h"
#include "engine/widgets/Widget.h"

namespace Tolva {
namespace {

using Apply = TweenState::Apply;

Tween Launch(Ref<Object> owner, NodeRef target, float seconds, std::function<Apply()> begin) {
    Require(target, "a tween needs a target that exists");
    const auto state = TweenState::Launch(owner, seconds);
    state->begin = std::move(begin);
    // Registering the target lets KillTweens find the tween and lets IsAlive notice when the
    // target is destroyed.
    return Tween(state).SetTarget(target);
}

// Lands exactly on `to`, whatever rounding does on the way.
template <class Value>
Value Between(Value from, Value to, float progress) {
    // Progress is not clamped here, so an ease that overshoots passes the end: from 0 to 10, a
    // progress of 1.1 gives 11.
    return progress == 1 ? to : from + (to - from) * progress;
}

template <class Target, class Value, class Getter>
Tween Change(Ref<Object> owner, Ref<Target> target, Getter get, void (Target::*set)(Value), Value to, float seconds) {
    return Launch(owner, target, seconds, [=]() -> Apply {
        // The start is read once and captured, so every later call measures from it. The target is
        // used unchecked because TweenState tests IsAlive before it calls `begin` or this
        // function.
        return [=, from = std::invoke(get, *target)](float progress) { (*target.*set)(Between(from, to, progress)); };
    });
}

Tween Follow(Ref<Object> owner, Ref<Node> target, Vec2 (Node::*get)() const, void (Node::*set)(Vec2),
             std::vector<Vec2> points, float seconds, PathType type) {
    return Launch(owner, target, seconds, [=, points = std::move(points)]() mutable -> Apply {
        const Vec2 start = (*target.*get)();
        // Puts the present position in front unless the path already begins there. This also gives
        // Polyline the one point it needs when the list is empty, and the target then stays where
        // it is.
        if (points.empty() || points.front() != start) points.insert(points.begin(), start);
        return [=, line = type == PathType::CatmullRom ? Polyline::CatmullRom(points) : Polyline(points)](
                   float progress) { (*target.*set)(line.At(progress)); };
    });
}

std::vector<Vec2> ShakeOffsets(float seconds, const ShakeOptions& options) {
    // Counts the straight stretches between offsets. Half a second at a vibrato of 10 gives 5
    // stretches and 6 offsets: zero at both ends and four swings between, whose strengths fade as
    // 1, 0.8, 0.6 and 0.4. The minimum of 2 leaves room for at least one swing.
    const int swings = std::max(2, static_cast<int>(seconds * options.vibrato));
    std::vector<Vec2> offsets{Vec2(0)};
    float degrees = Random::Cosmetic().Between(0, 360);
    for (int swing = 0; swing + 1 < swings; ++swing) {
        const float strength = options.fadeOut ? 1 - static_cast<float>(swing) / swings : 1;
        offsets.push_back(Affine::From({}, degrees, Vec2(strength)).xAxis * options.strength);
        // Turns to the opposite side, give or take the randomness: after 0 degrees with a
        // randomness of 90, the next swing lies between 90 and 270.
        degrees += 180 + Random::Cosmetic().Between(-options.randomness, options.randomness);
    }
    offsets.emplace_back(0);
    return offsets;
}

}  // namespace

Tween TweenFactory::Move(NodeRef target, Vec2 world, float seconds) const {
    return Change<Node>(owner_, target, &Node::GetPosition, &Node::SetPosition, world, seconds);
}

Tween TweenFactory::MoveLocal(NodeRef target, Vec2 to, float seconds) const {
    return Change<Node>(owner_, target, &Node::GetLocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween TweenFactory::MoveLocalX(NodeRef target, float to, float seconds) const {
    // Works on one coordinate alone, so a tween of the other can run on the same node.
    const auto getX = [](const Node& node) { return node.GetLocalPosition().x; };
    return Change<Node>(owner_, target, getX, &Node::SetLocalX, to, seconds);
}

Tween TweenFactory::MoveLocalY(NodeRef target, float to, float seconds) const {
    const auto getY = [](const Node& node) { return node.GetLocalPosition().y; };
    return Change<Node>(owner_, target, getY, &Node::SetLocalY, to, seconds);
}

Tween TweenFactory::Scale(NodeRef target, Vec2 to, float seconds) const {
    return Change<Node, Vec2>(owner_, target, &Node::GetLocalScale, &Node::SetLocalScale, to, seconds);
}

Tween TweenFactory::Rotate(NodeRef target, float degrees, float seconds) const {
    return Change<Node>(owner_, target, &Node::GetRotation, &Node::SetRotation, degrees, seconds);
}

Tween TweenFactory::Fade(NodeRef target, float to, float seconds) const {
    return Change<Node>(owner_, target, &Node::GetAlpha, &Node::SetAlpha, to, seconds);
}

Tween TweenFactory::Tint(Ref<Widget> target, Color to, float seconds) const {
    return Change(owner_, target, &Widget::GetColor, &Widget::SetColor, to, seconds);
}

Tween TweenFactory::Value(float from, float to, float seconds, std::function<void(float)> apply) const {
    const auto state = TweenState::Launch(owner_, seconds);
    state->begin = [=]() -> Apply { return [=](float progress) { apply(Between(from, to, progress)); }; };
    return Tween(state);
}

// Each frame adds only the change of its offset, so shakes that overlap still end where the first began.
Tween TweenFactory::Shake(NodeRef target, float seconds, ShakeOptions options) const {
    const auto begin = [=]() -> Apply {
        return [=, offsets = ShakeOffsets(seconds, options), shown = Vec2(0)](float progress) mutable {
            const float place = glm::clamp(progress, 0.0f, 1.0f) * static_cast<float>(offsets.size() - 1);
            // With 6 offsets, a progress of 0.5 gives place 2.5, halfway from offset 2 to offset
            // 3. The limit matters at progress 1, where place 5 would have no next offset; it uses
            // stretch 4 to its full length and lands on the final zero.
            const size_t swing = std::min(static_cast<size_t>(place), offsets.size() - 2);
            Vec2 offset = Between(offsets[swing], offsets[swing + 1], place - static_cast<float>(swing));
            // Sixteenths add up without rounding.
            offset = options.snapping ? glm::round(offset) : glm::round(offset * 16.0f) / 16.0f;
            target->SetLocalPosition(target->GetLocalPosition() + (offset - shown));
            // Remembers what is already part of the position, so that the next call adds just the
            // difference.
            shown = offset;
        };
    };
    // Linear keeps the swings evenly spaced in time; the default ease would crowd them towards the
    // start.
    return Launch(owner_, target, seconds, begin).SetEase(Ease::Linear);
}

Tween TweenFactory::Path(NodeRef target, std::vector<Vec2> world, float seconds, PathType type) const {
    // The points are in world space here, and in the parent's space in PathLocal.
    return Follow(owner_, target, &Node::GetPosition, &Node::SetPosition, std::move(world), seconds, type);
}

Tween TweenFactory::PathLocal(NodeRef target, std::vector<Vec2> points, float seconds, PathType type) const {
    return Follow(owner_, target, &Node::GetLocalPosition, &Node::SetLocalPosition, std::move(points), seconds, type);
}

Tween TweenFactory::Sequence() const {
    // Starts with no length, and Insert makes it grow. The eased progress becomes the time handed
    // to the steps, so it must be linear for them to keep their own pace: under OutQuad, a
    // sequence of 2 seconds would be at 1.5 after only 1.
    return Tween(TweenState::Launch(owner_, 0)).SetEase(Ease::Linear);
}

Tween TweenFactory::Delay(float seconds, std::function<void()> action) const {
    // The waiting time is the tween's duration, with nothing to apply along the way, and the
    // action runs as its completion callback.
    return Tween(TweenState::Launch(owner_, seconds)).OnComplete(std::move(action));
}

}  // namespace Tolva
