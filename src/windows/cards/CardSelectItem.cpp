/*
 * Draws one card in a selection row and turns a drag on it into a single swipe event. InitItem
 * sets the depths, the new-card badge and the picture according to the slot, and needs `cd` to be
 * set first. OnPress and OnDrag share the start point and the flag that arms a swipe.
 */
#include "windows/cards/CardSelectItem.h"

#include <cmath>
#include <string>

#include "core/ui/Pictures.h"
#include "engine/input/Input.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"

namespace Tolva {
namespace {

constexpr int CentreSlot = 1;
// Drawing depths of picture, name background, name, mask and lock; the badge sits with the name background.
struct SlotDepths {
    int picture, nameBg, name, mask, lock;
};
// The lowest centre depth, 10, lies above the highest side depth, 5, so the two sets never mix
// where cards overlap.
constexpr SlotDepths SideDepths{1, 2, 3, 4, 5};
constexpr SlotDepths CentreDepths{10, 12, 13, 14, 15};

std::string NewCardKey(int cardId) {
    return "NewCard" + std::to_string(cardId);
}

}  // namespace

TOLVA_COMPONENT(CardSelectItem);

void CardSelectItem::InitItem(int index, bool isAnimal) {
    isAnimalBool = isAnimal;
    const SlotDepths& depths = index == CentreSlot ? CentreDepths : SideDepths;
    CardTexture->GetNode().SetDepth(depths.picture);
    NameBg->SetDepth(depths.nameBg);
    NameLabel->GetNode().SetDepth(depths.name);
    Mask->SetDepth(depths.mask);
    LockSprite->GetNode().SetDepth(depths.lock);
    RedIcon->GetNode().SetDepth(depths.nameBg);
    if (index == CentreSlot) {
        // A card counts as seen once it has been in the middle.
        Preferences::SetInt(NewCardKey(cd->ID), 0);
        RedObj->SetActive(false);
    } else {
        // A stored 1 marks a card as new; the side slots only read it, and the centre slot resets
        // it.
        RedObj->SetActive(Preferences::GetInt(NewCardKey(cd->ID)) == 1);
    }
    NameLabel->SetText(cd->Name);
    ChangeCardTex();
}

void CardSelectItem::ChangeCardTex() {
    Global::GetTexture2D(CardTexture, isAnimalBool ? cd->CardAnimalHead : cd->CardHead, "Texture/Card/CardSelect/");
}

void CardSelectItem::OnPress(bool isDown) {
    canDrag = isDown;
    // The swipe is measured from this point, so it is set only when a press begins.
    if (isDown && Input::WasPointerPressed()) TargetPos = Input::GetPointerPosition();
}

void CardSelectItem::OnDrag(Vec2) {
    if (!canDrag) return;
    const Vec2 now = Input::GetPointerPosition();
    // The distance counts in all directions, but the side is decided by x alone: a straight
    // vertical drag that is long enough counts as left.
    if (std::hypot(now.x - TargetPos.x, now.y - TargetPos.y) < SwipeDistance) return;
    // Disarmed before the event goes out, so one press gives at most one swipe however far the
    // drag goes on.
    canDrag = false;
    Raise(now.x > TargetPos.x ? CardSelectEvent::SwipedRight : CardSelectEvent::SwipedLeft);
}

}  // namespace Tolva
