// Showing and hiding a panel or a row by sliding it (UIMoveItem) or by scaling it (UIScaleItem).
#pragma once

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Control.h"

namespace Tolva {

// What both share: where the target rests shown and hidden, how it gets there, and what moves.
// Template: ShowVe2="0,0" HideVe2="0,-300" ShowEase="OutBack" HideEase="Linear" showDelayed1="0.5" hideDelayed="0.2"
// isInitPlay="true" test="true"; a descendant named "Obj" (or Obj="Name") moves in place of the component's node.
class SlideItem : public Component {
public:
    bool GetIsShow() const { return isShow; }
    // Stops what the target is doing, then shows or hides it. Hiding ends with this component's node deactivated.
    void SetIsShow(bool show);

    Vec2 ShowVe2{0, 0};
    Vec2 HideVe2{0, 0};
    Ease ShowEase = Ease::OutBack;
    Ease HideEase = Ease::Linear;
    float showDelayed1 = 0.5f;
    float hideDelayed = 0.2f;
    bool isInitPlay = false;
    bool test = false;

    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void OnEnable() override;

protected:
    Node& Target() const { return Obj ? *Obj : GetNode(); }
    // Puts the target at `from` at once, then eases it to `to`.
    virtual void Place(Vec2 value) = 0;
    virtual Tween TweenTo(Vec2 value, float seconds) = 0;

    Control<Node> Obj{this, "Obj", Optional};

private:
    void Show();
    void Hide();

    bool isShow = false;
};

class UIMoveItem final : public SlideItem {
public:
    // Slides in from that x or y, back to where this component's node was, or to 0 when Obj moves.
    void SetXShow(int x, float time);
    void SetYShow(int y, float time);

private:
    void Place(Vec2 value) override;
    Tween TweenTo(Vec2 value, float seconds) override;
};

class UIScaleItem final : public SlideItem {
private:
    void Place(Vec2 value) override;
    Tween TweenTo(Vec2 value, float seconds) override;
};

}  // namespace Tolva
