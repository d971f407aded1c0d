/*
 * Sets a bomb off on a blast, or plays its clip and recycles it on a plain clear.
 */
#include "pieces/bombs/BombMatchItem.h"

#include "board/piece/PieceRef.h"

namespace Tolva {

void BombMatchItem::BombClear(int id) {
    if (Hp <= 0) return;
    MatchItem::BombClear(id);
    GoOff();
}

void BombMatchItem::SetClearState() {
    MatchItem::SetClearState();
    // The piece may be gone before the clip ends.
    const PieceRef self(this);
    SetMidMatchItemAni("BombClear", [self] {
        if (self) self->DestoryItem();
    });
}

void BombMatchItem::DestoryItem() {
    MatchItem::DestoryItem();
    Recycle();
}

}  // namespace Tolva
