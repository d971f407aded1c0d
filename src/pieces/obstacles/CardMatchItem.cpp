/*
 * Counts down a card's hit points and shows each loss with a clip. The last hit only sets
 * canClear; Update then lets a second pass before SetClearState plays the clip that ends in the
 * collect check and DestoryItem.
 */
#include "pieces/obstacles/CardMatchItem.h"

#include <array>
#include <string_view>

#include "board/MatchManager.h"
#include "board/piece/PieceRef.h"

namespace Tolva {

TOLVA_COMPONENT(CardMatchItem);

namespace {

constexpr float OpenAfter = 1;
// The look after a hit, by the hit points left.
constexpr std::array<std::string_view, 10> HurtLooks{"",        "HurtTwo",   "HurtThree", "HurtFour", "HurtFive",
                                                     "HurtSix", "HurtSeven", "HurtEight", "HurtNine", "HurtTen"};

}  // namespace

void CardMatchItem::InitMatchItemHandler() {
    _time = 0;
    canClear = false;
    for (const Ref<Animator>& part : lists) part->Play("HuiIdle");
    const PieceRef self(this);
    DPSelectedItemHp = [self](MatchItem&) {
        if (auto* card = dynamic_cast<CardMatchItem*>(self.Get())) card->OnHurt();
    };
}

void CardMatchItem::NorClear(int /*ClearColor*/) {
    if (!SpecialGroupHead || Hp <= 0 || IsIn(MatchState::IsHeart)) return;
    --Hp;
    if (Hp > 0) {
        OnHurt();
        return;
    }
    _time = 0;
    canClear = true;
    // The state changes at once, although the closing clip has to wait for Update.
    SetStableState(MatchState::ClearingState);
}

void CardMatchItem::OnHurt() {
    // Hp 9 plays HurtTen and Hp 1 plays HurtTwo; outside 1 to 9 the look stays as it is.
    if (Hp >= 1 && Hp < std::ssize(HurtLooks)) SetMidMatchItemAni(HurtLooks[Hp]);
}

Ref<Animator> CardMatchItem::GetObjPos() {
    // Hp 10 gives gem 0 and Hp 2 gives gem 8; other values, 1 among them, give the last gem, 9.
    const int gem = Hp >= 2 && Hp <= GemCount ? GemCount - Hp : GemCount - 1;
    return gem < std::ssize(objLists) ? objLists[gem] : Ref<Animator>{};
}

void CardMatchItem::Update() {
    if (!canClear) return;
    _time += Time::Delta();
    if (_time < OpenAfter) return;
    _time = 0;
    canClear = false;
    SetClearState();
}

void CardMatchItem::SetClearState() {
    MatchItem::SetClearState();
    const PieceRef self(this);
    SetMidMatchItemAni("Clear", [self] {
        MatchItem* card = self.Get();
        if (!card) return;
        card->Board().CheckIsCollectClear(*card);
        card->DestoryItem();
    });
}

void CardMatchItem::DestoryItem() {
    MatchItem::DestoryItem();
    Recycle();
}

}  // namespace Tolva
