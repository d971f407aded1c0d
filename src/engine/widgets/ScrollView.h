// Scrolls its children inside its size by drag, wheel and bar, with momentum and a spring at the ends.
#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Node.h"

namespace Tolva {

class Panel;
class ScrollBar;

// Scrolling moves the view's own node and offsets its panel's clip the other way, so the children never move.
// Template: size, horizontal="true", softness, padding (kept around the content), bar="name of a ScrollBar nearby".
class ScrollView final : public Component {
public:
    Panel& GetPanel() const { return *panel_; }
    // The bar named in the template, if any.
    Ref<ScrollBar> GetBar() const { return bar_; }
    bool IsHorizontal() const { return horizontal_; }
    bool IsDragging() const { return dragging_; }
    bool IsMoving() const { return dragging_ || velocity_ != 0 || spring_.has_value(); }

    // What is shown and what there is to show, both in the view's own space.
    Rect GetViewRect() const;
    Rect GetContentBounds() const;
    // For recycling lists, whose content is longer than their rows.
    void SetContentBounds(std::optional<Rect> bounds) { fixedBounds_ = bounds; }
    void SetRestrictWithinPanel(bool restrict) { restricted_ = restrict; }

    // Shows the start of the content at once.
    void ResetPosition() { SetDragAmount(0); }
    // From 0 at the start of the content to 1 at its end.
    float GetDragAmount() const;
    void SetDragAmount(float amount);
    // Moves the content by local units.
    void MoveRelative(Vec2 delta);
    // Pulls content that has left the view back in.
    void RestrictWithinBounds(bool instant);
    // Glides the view's node to a local position.
    void SpringTo(Vec2 localPosition, float strength = 8, std::function<void()> onFinished = {});
    // Of a glide already under way; the next SpringTo brings its own.
    void SetSpringStrength(float strength);
    void StopMoving();

    // How far, in world units, the content would still coast in `seconds` if its speed decayed at `damping` a
    // second.
    Vec2 MomentumCarry(float damping, float seconds) const;
    // The pointer's travel in UI units since the press that drags the view, while it lasts: also while the view
    // reports the end of the drag.
    std::optional<Vec2> TouchDelta() const;

    void SetOnMove(std::function<void()> handler) { onMove_ = std::move(handler); }
    void SetOnDragFinished(std::function<void()> handler) { onDragFinished_ = std::move(handler); }
    void SetOnMomentumMove(std::function<void()> handler) { onMomentumMove_ = std::move(handler); }
    void SetOnStoppedMoving(std::function<void()> handler) { onStoppedMoving_ = std::move(handler); }
    // Whenever the player lets go of the view, dragged or not; after the drag's own notification. For the one
    // component that snaps the view into place.
    void SetOnReleased(std::function<void()> handler) { onReleased_ = std::move(handler); }

    // For the pointer.
    void BeginDrag();
    void Drag(Vec2 worldDelta);
    void EndDrag();
    // A press that never became a drag.
    void EndPress();
    void Scroll(float notches);

    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Spring {
        Vec2 target;
        float strength;
        std::function<void()> onFinished;
    };

    // Distances along the scrolling axis grow towards the end of the content.
    Vec2 Forward() const { return horizontal_ ? Vec2(-1, 0) : Vec2(0, 1); }
    struct Extent {
        float scrolled;  // How far the start of the content lies before the start of the view.
        float range;     // The greatest such distance within bounds.
        float Excess() const { return scrolled - glm::clamp(scrolled, 0.0f, range); }
    };
    Extent Measure() const;
    void StepSpring();
    void StepMomentum();
    void ShowOnBar();

    Ref<Panel> panel_;
    Ref<ScrollBar> bar_;
    std::string barName_;
    Vec2 size_{0, 0};
    float padding_ = 0;
    std::optional<Rect> fixedBounds_;
    std::optional<Spring> spring_;
    float velocity_ = 0;  // Units a second along Forward().
    float draggedThisFrame_ = 0;
    Vec2 touchDelta_{0, 0};
    bool horizontal_ = false;
    bool restricted_ = true;
    bool dragging_ = false;
    bool releasing_ = false;
    std::function<void()> onMove_;
    std::function<void()> onDragFinished_;
    std::function<void()> onMomentumMove_;
    std::function<void()> onStoppedMoving_;
    std::function<void()> onReleased_;
};

}  // namespace Tolva
