/*
 * Gives the plain pieces their clips and removal, and enters the entry and exit points in the
 * stage's lists as they are set up.
 */
#include "pieces/plain/PlainPieces.h"

#include "board/ItemIds.h"
#include "board/model/BoardStage.h"

namespace Tolva {

TOLVA_COMPONENT(BaseMatchItem);
TOLVA_COMPONENT(EmptyMatchItem);
TOLVA_COMPONENT(EnterMatchItem);
TOLVA_COMPONENT(ExitMatchItem);
TOLVA_COMPONENT(CollectPointMatchItem);

void BaseMatchItem::AddFullPath(int x, int y) {
    MatchItem::AddFullPath(x, y);
    SetMidMatchItemAni("Idle");
}

void BaseMatchItem::SetClearState() {
    MatchItem::SetClearState();
    const PieceRef self(this);
    SetMidMatchItemAni("Clear", [self] {
        // The piece may be gone before the clip ends, hence the check.
        if (self) self->DestoryItem();
    });
}

void BaseMatchItem::SetSelectAni(int changeid) {
    // Zero only plays a clip. Another id is stored as the piece to create next, along with the
    // state that marks this one for it.
    if (changeid == 0) {
        SetMidMatchItemAni("Element");
        return;
    }
    SetStableState(MatchState::CreateUnstableBomb);
    CheckState = MatchCheckState::NONE;
    NextCreateMatchId = changeid;
}

void BaseMatchItem::DestoryItem() {
    MatchItem::DestoryItem();
    Stage().RemoveBaseMatchItem(*this);
    // Pieces whose id is not a colour leave the stage's list but are not recycled here.
    if (ItemId::IsColor(MatchID)) Recycle();
}

void EnterMatchItem::InitMatchItemHandler() {
    Stage().AddEnterPointList(*this);
    SetStableState(MatchState::IsWaitEat);
}

void ExitMatchItem::InitMatchItemHandler() {
    Stage().AddExitPointList(*this);
    SetStableState(MatchState::IsEatFull);
}

void CollectPointMatchItem::DestoryItem() {
    MatchItem::DestoryItem();
    Recycle();
}

}  // namespace Tolva
