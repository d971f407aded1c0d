#include "pieces/covers/Covers.h"

#include <algorithm>

#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/model/BoardStage.h"
#include "board/piece/PieceRef.h"

namespace Tolva {

TOLVA_COMPONENT(TopHoneyMatchItem);
TOLVA_COMPONENT(TopIceMatchltem);
TOLVA_COMPONENT(TopSpriteMatchItem);
TOLVA_COMPONENT(TopCuratinMatchItem);

namespace {

// Plays "Clear" and removes the cover at its end.
void ClearAway(MatchItem& cover) {
    const PieceRef self(cover);
    cover.SetMidMatchItemAni("Clear", [self] {
        if (self) self->DestoryItem();
    });
}

}  // namespace

void TopCoverItem::SetClearState() {
    MatchItem::SetClearState();
    ClearAway(*this);
}

void TopCoverItem::DestoryItem() {
    MatchItem::DestoryItem();
    Recycle();
}

void TopHoneyMatchItem::InitMatchItemHandler() {
    HoneyItem->point = GetCell();
    MatchTools::SetAutoHoneyIten(*HoneyItem);
    tiled_ = true;
}

void TopHoneyMatchItem::DestoryItem() {
    // Not the cover's own: its tiles must let go of it after the removal and before the return to the pool.
    MatchItem::DestoryItem();  // NOLINT(bugprone-parent-virtual-call): the cover's own would recycle it too soon
    if (tiled_) MatchTools::RemoveAutoHoneyItem(*HoneyItem);
    tiled_ = false;
    Recycle();
}

void TopIceMatchltem::InitMatchItemHandler() {
    if (Hp == 2) SetMidMatchItemAni("IdleTwo");
    if (Hp == 1) SetMidMatchItemAni("IdleOne");
    const PieceRef self(this);
    DPSelectedItemHp = [self](MatchItem&) {
        MatchItem* ice = self.Get();
        if (!ice) return;
        ice->SetStableState(MatchState::IsHeart);
        if (ice->Hp == 2) ice->SetMidMatchItemAni("IdleTwo");
        if (ice->Hp == 1) ice->SetMidMatchItemAni("ClearOne");
    };
}

void TopSpriteMatchItem::InitMatchItemHandler() {
    sprites = Data ? Data->Sprites : std::vector<std::string>{};
    ShowLook();
    const PieceRef self(this);
    DPSelectedItemHp = [self](MatchItem&) {
        auto* cover = dynamic_cast<TopSpriteMatchItem*>(self.Get());
        if (!cover) return;
        cover->ShowDestoryEffect();
        cover->ShowLook();
    };
}

void TopSpriteMatchItem::ShowLook() {
    if (Hp >= 1 && Hp <= std::ssize(sprites)) Sprite->SetSpriteName(sprites[Hp - 1]);
}

void TopCuratinMatchItem::InitMatchItemHandler() {
    ShowHp();
    if (Data && !Data->Sprites.empty()) BaoShi->SetSpriteName(Data->Sprites.front());
    const PieceRef self(this);
    DPSelectedItemHp = [self](MatchItem&) {
        auto* curtain = dynamic_cast<TopCuratinMatchItem*>(self.Get());
        if (!curtain) return;
        curtain->SetMidMatchItemAni("IsHurt");
        curtain->ShowHp();
    };
}

MatchItem& TopCuratinMatchItem::Head() {
    MatchItem* head = SpecialGroupHead.Get();
    return head && head != this ? *head : *this;
}

void TopCuratinMatchItem::NorClear(int ClearColor) {
    MatchItem& head = Head();
    if (&head != this) return head.NorClear(ClearColor);
    MatchItem::NorClear(ClearColor);
}

void TopCuratinMatchItem::BombClear(int id) {
    MatchItem& head = Head();
    if (&head != this) return head.BombClear(id);
    TopCoverItem::BombClear(id);
}

void TopCuratinMatchItem::LeaveCollectList() {
    std::erase_if(Stage().CurtainCollectMatchItemList,
                  [this](const Ref<MatchItem>& entry) { return entry.Get() == this || !entry; });
}

void TopCuratinMatchItem::SetClearState() {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the curtain leaves its list and shows its health before it goes
    MatchItem::SetClearState();
    if (isSpecialHead) LeaveCollectList();
    ShowHp();
    ClearAway(*this);
}

void TopCuratinMatchItem::SetBombClearState() {
    // A booster's hit ends it this way: it must stop taking the copies of its colour too.
    if (isSpecialHead) LeaveCollectList();
    ShowHp();
    MatchItem::SetBombClearState();
}

void TopCuratinMatchItem::ShowHp() {
    CuratinHpLabel->SetNumber(std::max(Hp, 0));
}

Vec2 TopCuratinMatchItem::AimPoint() const {
    return BaoShi->GetPosition();
}

}  // namespace Tolva
