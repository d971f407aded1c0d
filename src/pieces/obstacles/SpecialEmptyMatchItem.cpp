/*
 * Relays hits and taps to the head of its group; without a head they have no effect and seekers
 * are turned away.
 */
#include "pieces/obstacles/SpecialEmptyMatchItem.h"

namespace Tolva {

TOLVA_COMPONENT(SpecialEmptyMatchItem);

bool SpecialEmptyMatchItem::ToFindBarrierSelf() {
    MatchItem* head = SpecialGroupHead.Get();
    if (!head) return false;
    // A path head answers cell by cell, as the magnet accepts only its ends. Other heads accept
    // each of their cells.
    if (const auto* path = dynamic_cast<const PathHead*>(head)) return path->CanToFind(X, Y);
    return true;
}

void SpecialEmptyMatchItem::NorClear(int ClearColor) {
    if (MatchItem* head = SpecialGroupHead.Get()) head->NorClear(ClearColor, X, Y);
}

void SpecialEmptyMatchItem::BombClear(int id) {
    if (MatchItem* head = SpecialGroupHead.Get()) head->BombClear(X, Y, id);
}

void SpecialEmptyMatchItem::OnClick() {
    if (MatchItem* head = SpecialGroupHead.Get()) head->OnClick(X, Y);
}

void SpecialEmptyMatchItem::DestoryItem() {
    MatchItem::DestoryItem();
    Recycle();
}

}  // namespace Tolva
