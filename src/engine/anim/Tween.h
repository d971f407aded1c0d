// Tweens: a value moved over time, from what it is when the tween starts.
//
//     Tweens().MoveLocal(Icon, {0, 300}, 0.4f).SetEase(Ease::OutBack).OnComplete([this] { Raise(Event::Done); });
//
// A tween ends silently when its owner or its target is destroyed, so its callbacks may capture the owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/scene/Node.h"

namespace Tolva {

class Widget;
struct TweenState;

enum class LoopType { Restart, Yoyo };
enum class PathType { Linear, CatmullRom };

struct ShakeOptions {
    Vec2 strength{10, 10};
    int vibrato = 10;       // Swings a second.
    float randomness = 90;  // Degrees by which a swing may miss the opposite direction.
    bool snapping = false;  // Whole units only.
    bool fadeOut = true;
};

// A handle; every operation does nothing once the tween has ended.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    // The default is out-quadratic; a sequence's is linear.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween IgnoreTimeScale() const;
    // Lets KillTweens(target) end a value tween or a sequence too.
    Tween SetTarget(NodeRef target) const;
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    // For sequences, in the frame they are made. Join starts with the step added last.
    Tween Append(const Tween& step) const;
    Tween Join(const Tween& step) const;
    Tween Insert(float at, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;
    Tween InsertCallback(float at, std::function<void()> callback) const;

    bool IsActive() const;
    // Stops where it is, without the completion callback.
    void Kill() const;
    // Jumps to the end and runs the completion callback.
    void Complete() const;
    Wait WaitForCompletion() const;

private:
    std::weak_ptr<TweenState> state_;
};

// Component::Tweens() gives one. Times are seconds; a tween takes its first step in the next tween phase.
class TweenFactory {
public:
    explicit TweenFactory(Ref<Object> owner) : owner_(owner) {}

    Tween Move(NodeRef target, Vec2 world, float seconds) const;
    Tween MoveLocal(NodeRef target, Vec2 to, float seconds) const;
    Tween MoveLocalX(NodeRef target, float to, float seconds) const;
    Tween MoveLocalY(NodeRef target, float to, float seconds) const;
    Tween Scale(NodeRef target, Vec2 to, float seconds) const;
    Tween Scale(NodeRef target, float to, float seconds) const { return Scale(target, Vec2(to), seconds); }
    Tween Rotate(NodeRef target, float degrees, float seconds) const;
    // The opacity of the whole subtree.
    Tween Fade(NodeRef target, float to, float seconds) const;
    // One widget's own colour.
    Tween Tint(Ref<Widget> target, Color to, float seconds) const;
    Tween Value(float from, float to, float seconds, std::function<void(float)> apply) const;
    // Ends where it began.
    Tween Shake(NodeRef target, float seconds, ShakeOptions options = {}) const;
    // From where the target is, through the points, at an even pace.
    Tween Path(NodeRef target, std::vector<Vec2> world, float seconds, PathType type = PathType::Linear) const;
    Tween PathLocal(NodeRef target, std::vector<Vec2> points, float seconds, PathType type = PathType::Linear) const;
    Tween Sequence() const;
    // Unlike Component::After, goes on while the owner is inactive.
    Tween Delay(float seconds, std::function<void()> action) const;

private:
    Ref<Object> owner_;
};

// Ends every tween that moves this node, and every sequence with a step that does.
void KillTweens(NodeRef target);
// Ends every tween whose target or owner lies in this subtree: for putting an object back into a pool.
void KillTweensInside(NodeRef root);

}  // namespace Tolva
