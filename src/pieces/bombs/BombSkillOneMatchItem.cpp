/*
 * Sets off the light ball once, hands its colour to the ToFindSameBomb effect, and recycles the
 * ball when a colour clear reaches it.
 */
#include "pieces/bombs/BombSkillOneMatchItem.h"

#include "board/ItemIds.h"
#include "board/MatchManager.h"
#include "board/MatchTools.h"
#include "pieces/Sounds.h"
#include "pieces/effects/ToFindSameBomb.h"

namespace Tolva {

TOLVA_COMPONENT(BombSkillOneMatchItem);

void BombSkillOneMatchItem::InitMatchItemHandler() {
    ClearID = 0;
    Sounds::Play("lightball_creation");
    SetIsBoxActive(true);
}

void BombSkillOneMatchItem::BombClear(int id) {
    if (UnLock) return;
    MatchManager& board = Board();
    board.ShowCardCutIn(0);
    // A hurting blast passes 1, which is no colour: the board then picks one.
    ClearID = ItemId::IsColor(id) ? id : 0;
    // Marks the ball as set off before the effect starts, so another blast returns at the top.
    UnLock = true;
    SetIsBoxActive(false);
    ToFindTheSameItem();
}

void BombSkillOneMatchItem::ToFindTheSameItem() {
    MatchManager& board = Board();
    // The goal counts the ball as it goes off, not as it leaves.
    board.UpdateCurMissionProgress(ItemId::LightBall, 1);
    MatchTools::GetEffect<ToFindSameBomb>("ToFindSameBomb", GetLocalPosition())->InitBomb(board, 0, X, Y, ClearID);
}

void BombSkillOneMatchItem::NorClear(int /*ClearColor*/) {
    // While StopAllBomb is set, the ball stays in its cell.
    if (Board().Flow.StopAllBomb) return;
    DestoryItem();
}

void BombSkillOneMatchItem::DestoryItem() {
    MatchItem::DestoryItem();
    Recycle();
}

}  // namespace Tolva
