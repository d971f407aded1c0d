/*
 * SetIsShow drives both kinds of item: it stops the target's tweens, then Show or Hide runs
 * through the virtual Place and TweenTo, which decide whether a value means a position or a scale.
 * The target is Obj when there is one, otherwise the component's node. SetXShow and SetYShow start
 * their own slide and leave isShow as it was.
 */
#include "core/widgets/SlideItems.h"

#include "engine/anim/Tween.h"
#include "engine/templates/Attributes.h"

namespace Tolva {
namespace {

void ReadEase(const Attributes& attributes, std::string_view name, Ease& ease) {
    const std::string* text = attributes.Find(name);
    // A missing attribute keeps the ease the member already has.
    if (!text) return;
    const std::optional<Ease> found = EaseFromName(*text);
    if (!found) attributes.Reject(name, "the name of an ease");
    ease = *found;
}

}  // namespace

TOLVA_COMPONENT(UIMoveItem);
TOLVA_COMPONENT(UIScaleItem);

void SlideItem::Configure(const Attributes& attributes) {
    attributes.Read("ShowVe2", ShowVe2);
    attributes.Read("HideVe2", HideVe2);
    ReadEase(attributes, "ShowEase", ShowEase);
    ReadEase(attributes, "HideEase", HideEase);
    attributes.Read("showDelayed1", showDelayed1);
    attributes.Read("hideDelayed", hideDelayed);
    attributes.Read("isInitPlay", isInitPlay);
    attributes.Read("test", test);
}

void SlideItem::Awake() {
    if (isInitPlay) SetIsShow(true);
}

void SlideItem::OnEnable() {
    // Plays the showing again at every enable, where isInitPlay plays it once, on Awake.
    if (test) SetIsShow(true);
}

void SlideItem::SetIsShow(bool show) {
    isShow = show;
    // The target's own tweens: an old hide must not deactivate a panel shown since.
    KillTweens(Target());
    show ? Show() : Hide();
}

void SlideItem::Show() {
    // Jumps to the hidden place first, so showing an item that already shows plays the whole way
    // in again. Hide has no such jump and leaves from wherever the target is.
    Place(HideVe2);
    Target().SetActive(true);
    TweenTo(ShowVe2, showDelayed1).SetEase(ShowEase);
}

void SlideItem::Hide() {
    // The delays are passed as the tween's length, not as a wait before it. The node is
    // deactivated only on completion, so that the way out can be seen.
    TweenTo(HideVe2, hideDelayed).SetEase(HideEase).OnComplete([this] { SetActive(false); });
}

void UIMoveItem::Place(Vec2 value) {
    Target().SetLocalPosition(value);
}

Tween UIMoveItem::TweenTo(Vec2 value, float seconds) {
    return Tweens().MoveLocal(Target(), value, seconds);
}

void UIMoveItem::SetXShow(int x, float time) {
    // Read before the target is moved, because without Obj the target is this very node. It should
    // be at rest then, as its present x becomes the destination: from 40, SetXShow(-300, 0.5f)
    // jumps to -300 and eases back to 40.
    const float former = GetLocalPosition().x;
    Node& target = Target();
    KillTweens(target);
    target.SetLocalPosition({static_cast<float>(x), target.GetLocalPosition().y});
    target.SetActive(true);
    Tweens().MoveLocalX(target, Obj ? 0 : former, time).SetEase(ShowEase);
}

void UIMoveItem::SetYShow(int y, float time) {
    const float former = GetLocalPosition().y;
    Node& target = Target();
    KillTweens(target);
    target.SetLocalPosition({target.GetLocalPosition().x, static_cast<float>(y)});
    target.SetActive(true);
    Tweens().MoveLocalY(target, Obj ? 0 : former, time).SetEase(ShowEase);
}

void UIScaleItem::Place(Vec2 value) {
    Target().SetLocalScale(value);
}

Tween UIScaleItem::TweenTo(Vec2 value, float seconds) {
    return Tweens().Scale(Target(), value, seconds);
}

}  // namespace Tolva
