/*
 * Keeps a strip's hit points, its list of cells and its drawn length in step. The other hit
 * overloads lead to NorClear(int), which gives up the last cell in SpLists and has Shorten tween
 * the rest. The hit that brings Hp to 0 goes to SetClearState instead, whose clip ends in the
 * collect check and DestoryItem.
 */
#include "pieces/obstacles/BingDaiMatchItem.h"

#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "board/piece/PieceRef.h"

namespace Tolva {

TOLVA_COMPONENT(BingDaiMatchItem);

namespace {

constexpr float HitShorten = 0.6f;
constexpr float ClearShorten = 0.5f;

}  // namespace

void BingDaiMatchItem::InitMatchItem() {
    x = 0;
    if (!SpLists.empty() && SpLists.front()) {
        const Cell first = SpLists.front()->GetCell();
        float rotation = 0;
        // Turns the strip towards its first cell: from a head at (3, 4), cell (3, 5) gives -90 and
        // cell (2, 4) gives 180.
        if (first.x == X) rotation = first.y > Y ? -90 : 90;
        if (first.y == Y) rotation = first.x > X ? 0 : 180;
        obj->SetRotation(rotation);
    }
    Hp = static_cast<int>(SpLists.size());
    // From the head's centre to the far end's; the fill keeps its head end.
    texture->SetWidth(static_cast<float>(MatchTools::GridX * Hp));
    texture->SetLocalPosition({static_cast<float>(MatchTools::GridX * Hp) / 2, 0});
    texture->SetFillAmount(1);
    fillduanshu = Hp > 0 ? 1.0f / static_cast<float>(Hp) : 1;
    startPos = texture->GetLocalPosition();
}

void BingDaiMatchItem::NorClear(int ClearColor, int /*x*/, int /*y*/) {
    NorClear(ClearColor);
}

void BingDaiMatchItem::BombClear(int id) {
    NorClear(id);
}

void BingDaiMatchItem::BombClear(int /*x*/, int /*y*/, int id) {
    BombClear(id);
}

void BingDaiMatchItem::NorClear(int /*ClearColor*/) {
    // IsHeart is set by the hit itself, so further hits are turned away while that state lasts.
    if (!SpecialGroupHead || Hp <= 0 || IsIn(MatchState::IsHeart)) return;
    SetMidMatchItemAni("Hurt");
    SetStableState(MatchState::IsHeart);
    --Hp;
    if (!SpLists.empty()) {
        const Ref<MatchItem> farEnd = SpLists.back();
        SpLists.pop_back();
        if (farEnd) {
            const Cell cell = farEnd->GetCell();
            farEnd->DestoryItem();
            Board().CreateEmptyItem(cell.x, cell.y);
        }
    }
    if (Hp <= 0) {
        SetClearState();
        return;
    }
    ++x;
    // With four cells fillduanshu is 0.25: the first hit makes x 1, aims the fill at 0.75 and
    // slides the strip back one cell width.
    Shorten(HitShorten, 1 - fillduanshu * static_cast<float>(x));
}

void BingDaiMatchItem::Shorten(float seconds, float fill) {
    Tweens().MoveLocal(texture->GetNode(), {startPos.x - static_cast<float>(MatchTools::GridX * x), 0}, seconds);
    const Ref<Sprite> strip = texture;
    const float from = texture->GetFillAmount();
    Tweens().Value(from, fill, seconds, [strip](float amount) {
        if (strip) strip->SetFillAmount(amount);
    });
}

void BingDaiMatchItem::SetClearState() {
    MatchItem::SetClearState();
    ++x;
    Shorten(ClearShorten, 0);
    const PieceRef self(this);
    SetMidMatchItemAni("Clear", [self] {
        MatchItem* strip = self.Get();
        if (!strip) return;
        strip->Board().CheckIsCollectClear(*strip);
        strip->DestoryItem();
    });
}

void BingDaiMatchItem::DestoryItem() {
    MatchItem::DestoryItem();
    Recycle();
}

}  // namespace Tolva
