/*
 * Turns a value into a fill amount and a thumb position, and a pointer position back into a value.
 * The setters clamp and redraw through SetValueSilently, and SetValue adds the notification. The
 * slider feeds presses and drags into SetValue; the scroll bar overrides Travel to allow for its
 * thumb's length.
 */
#include "engine/widgets/ProgressBar.h"

#include <algorithm>
#include <utility>

#include "engine/base/CallCopy.h"
#include "engine/input/WidgetInput.h"
#include "engine/templates/Attributes.h"

namespace Tolva {
namespace {

constexpr float ShortestThumb = 60;

}  // namespace

TOLVA_COMPONENT(ProgressBar);
TOLVA_COMPONENT(Slider);
TOLVA_COMPONENT(ScrollBar);

void ProgressBar::Configure(const Attributes& attributes) {
    attributes.Read("size", size_);
    attributes.Read("value", value_);
    attributes.Read("vertical", vertical_);
}

void ProgressBar::CopyStateFrom(const Component& original) {
    value_ = static_cast<const ProgressBar&>(original).value_;
}

void ProgressBar::Awake() {
    Show();
}

void ProgressBar::SetValueSilently(float value) {
    // std::clamp would let NaN through.
    value_ = std::isnan(value) ? 0 : std::clamp(value, 0.0f, 1.0f);
    Show();
}

void ProgressBar::SetValue(float value) {
    const float before = value_;
    SetValueSilently(value);
    // The handler runs from a copy, so it may replace itself.
    if (const auto handler = onChange_; handler && value_ != before) handler();
}

void ProgressBar::Show() {
    if (fill_) fill_->SetFillAmount(value_);
    if (!thumb_) return;
    // With a travel of 200, the value 0.25 puts x at -50, or y at +50 when vertical. ValueAt
    // inverts this.
    const float place = (value_ - 0.5f) * Travel();
    vertical_ ? thumb_->GetNode().SetLocalY(-place) : thumb_->GetNode().SetLocalX(place);
}

float ProgressBar::ValueAt(Vec2 world) const {
    const Vec2 local = GetNode().InverseTransformPoint(world);
    return Travel() > 0 ? (vertical_ ? -local.y : local.x) / Travel() + 0.5f : 0;
}

void Slider::Configure(const Attributes& attributes) {
    ProgressBar::Configure(attributes);
    GetNode().Need<Collider>();
}

void Slider::OnPress(bool isDown) {
    const bool wasHeld = std::exchange(held_, isDown);
    if (!isDown) {
        if (wasHeld) CallCopy(onDragFinished_);
        return;
    }
    const Vec2 pointer = WidgetInput::GetPointerWorldPosition();
    // Twice the distance from the thumb's centre against the thumb's length: with track 300 and
    // travel 240, a value 0.1 away gives 48 against 60, a hit.
    const bool onThumb =
        GrabsThumb() && thumb_ && std::abs(ValueAt(pointer) - GetValue()) * Travel() * 2 <= TrackLength() - Travel();
    // Value 0.5 grabbed at 0.6 gives -0.1, so the OnDrag below leaves the thumb in place.
    grabOffset_ = onThumb ? GetValue() - ValueAt(pointer) : 0;
    OnDrag({});
}

void Slider::OnDrag(Vec2) {
    SetValue(ValueAt(WidgetInput::GetPointerWorldPosition()) + grabOffset_);
}

void ScrollBar::SetBarSize(float share) {
    barSize_ = std::clamp(share, 0.0f, 1.0f);
    Show();
}

float ScrollBar::ThumbLength() const {
    // A short track wins over the minimum: on a track of 40 the thumb is 40 and Travel is 0.
    return std::min(TrackLength(), std::max(ShortestThumb, barSize_ * TrackLength()));
}

float ScrollBar::Travel() const {
    return TrackLength() - ThumbLength();
}

void ScrollBar::Show() {
    if (thumb_) vertical_ ? thumb_->SetHeight(ThumbLength()) : thumb_->SetWidth(ThumbLength());
    ProgressBar::Show();
}

}  // namespace Tolva
