/*
 * Moves a window over content by shifting the node one way and the panel's clip the other, both in
 * MoveRelative. Measure reduces the geometry to a scrolled distance and a range along one axis,
 * and the drag amount, the limits and the bar all work from these. Drags and the wheel set a
 * velocity; LateUpdate then runs one motion a frame, a drag before a spring before momentum, and
 * shows the result on the bar.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/base/CallCopy.h"
#include "engine/base/Faults.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "engine/templates/Attributes.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/WidgetBounds.h"

namespace Tolva {
namespace {

constexpr float Friction = 3.5f;  // Rates are shares a second.
constexpr float FrictionBeyondEnd = 30;
constexpr float ReturnStrength = 12;
constexpr float DragBeyondEnd = 0.4f;
constexpr float VelocitySmoothing = 0.4f;
constexpr float RestingSpeed = 20;  // Units a second.
constexpr float SpeedPerNotch = 600;
constexpr float CloseEnough = 0.5f;

// The share left after one step: rate 3.5 and a step of 0.02 leave about 0.93.
float Decay(float rate) {
    return std::exp(-rate * Time::Step);
}

}  // namespace

TOLVA_COMPONENT(ScrollView);

void ScrollView::Configure(const Attributes& attributes) {
    panel_ = GetNode().Need<Panel>();
    GetNode().Need<Collider>();
    attributes.Read("size", size_);
    attributes.Read("horizontal", horizontal_);
    attributes.Read("padding", padding_);
    attributes.Read("bar", barName_);
}

void ScrollView::Awake() {
    panel_->SetClipSize(size_);
    if (barName_.empty()) return;
    // Searches outward from the parent; a node of that name without a ScrollBar doesn't end the
    // search.
    for (Ref<Node> around = GetNode().GetParent(); around && !bar_; around = around->GetParent()) {
        if (const Ref<Node> node = around->Find(barName_)) bar_ = node->GetComponent<ScrollBar>();
    }
    Require(bar_, "there is no scroll bar \"{}\" near {}", barName_, GetNode().GetPath());
    bar_->SetOnChange(WhileAlive([this] { SetDragAmount(bar_->GetValue()); }));
}

Rect ScrollView::GetViewRect() const {
    return Rect::FromCenter(panel_->GetClipOffset(), panel_->GetClipSize());
}

Rect ScrollView::GetContentBounds() const {
    const std::optional<Rect> bounds = fixedBounds_ ? fixedBounds_ : WidgetBounds(GetNode());
    // With nothing to bound, the content equals the view, so the range is 0.
    return bounds ? Rect{bounds->min - padding_, bounds->max + padding_} : GetViewRect();
}

ScrollView::Extent ScrollView::Measure() const {
    const Rect view = GetViewRect();
    const Rect content = GetContentBounds();
    // Content shorter than the view gets range 0, not a negative one, and so rests at its start.
    const Vec2 spare = glm::max(content.Size() - view.Size(), Vec2(0));
    // Vertical content from -700 to 100 in a view from -130 to 70 is scrolled by 30 with a range
    // of 600.
    return horizontal_ ? Extent{view.min.x - content.min.x, spare.x} : Extent{content.max.y - view.max.y, spare.y};
}

float ScrollView::GetDragAmount() const {
    const Extent extent = Measure();
    return extent.range > 0 ? std::clamp(extent.scrolled / extent.range, 0.0f, 1.0f) : 0;
}

void ScrollView::SetDragAmount(float amount) {
    StopMoving();
    const Extent extent = Measure();
    MoveRelative(Forward() * (std::clamp(amount, 0.0f, 1.0f) * extent.range - extent.scrolled));
}

void ScrollView::MoveRelative(Vec2 delta) {
    // The position is in the parent's units and the clip in the view's own, hence the scale: at
    // scale 2 a delta of 10 moves the node 20 and the clip back 10, and the visible window stays
    // put.
    SetLocalPosition(GetLocalPosition() + delta * GetNode().GetLocalScale());
    panel_->SetClipOffset(panel_->GetClipOffset() - delta);
    GetNode().roles.collider->SetCenter(panel_->GetClipOffset());
    CallCopy(onMove_);
}

void ScrollView::RestrictWithinBounds(bool instant) {
    const Vec2 back = -Forward() * Measure().Excess();
    if (glm::length(back) < CloseEnough) return;
    instant ? MoveRelative(back) : SpringTo(GetLocalPosition() + back * GetNode().GetLocalScale(), ReturnStrength);
}

void ScrollView::SpringTo(Vec2 localPosition, float strength, std::function<void()> onFinished) {
    velocity_ = 0;
    // Replaces a glide under way without running its onFinished.
    spring_ = {localPosition, strength, std::move(onFinished)};
}

void ScrollView::SetSpringStrength(float strength) {
    if (spring_) spring_->strength = strength;
}

Vec2 ScrollView::MomentumCarry(float damping, float seconds) const {
    if (damping <= 0) return {0, 0};
    // The integral of the decaying speed: 600 at damping 3 approaches 200 units.
    const float distance = velocity_ * (1 - std::exp(-damping * seconds)) / damping;
    const Ref<Node> parent = GetNode().GetParent();
    const Vec2 local = Forward() * distance * GetNode().GetLocalScale();
    return parent ? parent->GetWorldTransform().Vector(local) : local;
}

std::optional<Vec2> ScrollView::TouchDelta() const {
    return dragging_ || releasing_ ? std::optional(touchDelta_) : std::nullopt;
}

void ScrollView::StopMoving() {
    velocity_ = 0;
    spring_.reset();
}

void ScrollView::BeginDrag() {
    StopMoving();
    dragging_ = true;
    touchDelta_ = {0, 0};
}

void ScrollView::Drag(Vec2 worldDelta) {
    touchDelta_ += worldDelta / UIRoot::Scale;
    float distance = glm::dot(GetNode().GetWorldTransform().Inverse().Vector(worldDelta), Forward());
    // Only movement further out is damped: 10 beyond the end, a drag of 5 moves 2, but one of -5
    // moves the full 5 back.
    if (restricted_ && Measure().Excess() * distance > 0) distance *= DragBeyondEnd;
    draggedThisFrame_ += distance;
    MoveRelative(Forward() * distance);
}

void ScrollView::EndDrag() {
    dragging_ = false;
    // The slightest momentum makes the next step settle the view and report that it has stopped.
    if (velocity_ == 0) velocity_ = RestingSpeed / 2;
    // Handlers find dragging_ cleared but TouchDelta still answering. A SpringTo from one of them
    // clears the velocity set above, so its glide replaces the momentum.
    releasing_ = true;
    CallCopy(onDragFinished_);
    CallCopy(onReleased_);
    releasing_ = false;
}

void ScrollView::EndPress() {
    CallCopy(onReleased_);
}

void ScrollView::Scroll(float notches) {
    spring_.reset();
    velocity_ -= notches * SpeedPerNotch;
}

void ScrollView::LateUpdate() {
    if (dragging_) {
        // Drags within a frame are summed before this; a pointer held still feeds in 0, so the
        // speed fades before the release.
        velocity_ = glm::mix(velocity_, draggedThisFrame_ / Time::Step, VelocitySmoothing);
    } else if (spring_) {
        StepSpring();
    } else if (velocity_ != 0) {
        StepMomentum();
    } else if (restricted_ && Measure().Excess() != 0) {
        // Content past either end, moved there by code or a glide, or left there when the content shrank.
        RestrictWithinBounds(false);
    }
    draggedThisFrame_ = 0;
    if (bar_) ShowOnBar();
}

void ScrollView::StepSpring() {
    if (!spring_) return;
    const Vec2 remaining = (spring_->target - GetLocalPosition()) / GetNode().GetLocalScale();
    if (glm::length(remaining) >= CloseEnough) return MoveRelative(remaining * (1 - Decay(spring_->strength)));
    // Taken out and reset before the calls below, so a handler can start a new glide without it
    // being wiped here.
    const Spring finished = *std::move(spring_);
    spring_.reset();
    MoveRelative(remaining);
    CallCopy(finished.onFinished);
    CallCopy(onStoppedMoving_);
}

void ScrollView::StepMomentum() {
    if (std::abs(velocity_) < RestingSpeed) {
        velocity_ = 0;
        if (restricted_) RestrictWithinBounds(false);
        // If the content is being pulled back, StepSpring reports the stop when that glide ends.
        if (!spring_) CallCopy(onStoppedMoving_);
        return;
    }
    MoveRelative(Forward() * velocity_ * Time::Step);
    velocity_ *= Decay(restricted_ && Measure().Excess() != 0 ? FrictionBeyondEnd : Friction);
    CallCopy(onMomentumMove_);
}

void ScrollView::ShowOnBar() {
    const float shown = horizontal_ ? GetViewRect().Size().x : GetViewRect().Size().y;
    const float range = Measure().range;
    bar_->SetActive(range > 0);
    // A view of 200 with a range of 600 gives a share of 0.25.
    bar_->SetBarSize(shown / (shown + range));
    // Silent because the bar's handler calls SetDragAmount, which would stop the very movement
    // being shown.
    if (!bar_->IsHeld()) bar_->SetValueSilently(GetDragAmount());
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMoving();
}

}  // namespace Tolva
