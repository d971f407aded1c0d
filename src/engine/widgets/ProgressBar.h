// A value from 0 to 1 shown by the fill amount of its "Fill" image and the place of its "Thumb", both optional.
#pragma once

#include <functional>

#include "engine/input/PointerListener.h"
#include "engine/scene/Control.h"
#include "engine/widgets/ImageWidget.h"

namespace Tolva {

// Template: size (the length of the track), value, vertical="true" (0 is at the top).
class ProgressBar : public Component {
public:
    float GetValue() const { return value_; }
    // Clamps; runs the change handler when the value differs.
    void SetValue(float value);
    void SetValueSilently(float value);
    void SetOnChange(std::function<void()> handler) { onChange_ = std::move(handler); }

    void Configure(const Attributes& attributes) override;
    void CopyStateFrom(const Component& original) override;
    void Awake() override;

protected:
    virtual void Show();
    // How far the thumb's centre travels between 0 and 1.
    virtual float Travel() const { return TrackLength(); }
    float TrackLength() const { return vertical_ ? size_.y : size_.x; }
    float ValueAt(Vec2 world) const;

    Control<ImageWidget> fill_{this, "Fill", Optional};
    Control<Widget> thumb_{this, "Thumb", Optional};
    bool vertical_ = false;

private:
    std::function<void()> onChange_;
    Vec2 size_{0, 0};
    float value_ = 0;
};

// A bar that follows the pointer.
class Slider : public ProgressBar, public PointerListener {
public:
    bool IsHeld() const { return held_; }
    // When the player lets go of the bar.
    void SetOnDragFinished(std::function<void()> handler) { onDragFinished_ = std::move(handler); }

    void Configure(const Attributes& attributes) override;
    void OnPress(bool isDown) override;
    void OnDrag(Vec2 delta) override;
    bool KeepsDrags() const override { return true; }

protected:
    // Whether a press on the thumb holds it where it was grabbed instead of centring it.
    virtual bool GrabsThumb() const { return false; }

private:
    std::function<void()> onDragFinished_;
    float grabOffset_ = 0;
    bool held_ = false;
};

// A slider whose thumb is as long as the visible share of a list.
class ScrollBar final : public Slider {
public:
    float GetBarSize() const { return barSize_; }
    void SetBarSize(float share);

private:
    void Show() override;
    float Travel() const override;
    bool GrabsThumb() const override { return true; }
    float ThumbLength() const;

    float barSize_ = 0.2f;
};

}  // namespace Tolva
