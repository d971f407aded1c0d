/*
 * Runs one pooled blast over the board. InitAllBomb raises StopAllBomb, bans control and starts
 * the clip; each trigger contact then clears the touched piece's cell, and the clip's
 * "ClearMySelf" event ends the run through ClearAllBomb. The board must be set before control is
 * banned, because the registration goes through it.
 */
#include "pieces/effects/AllBomb.h"

#include "board/BoardEffects.h"
#include "board/MatchManager.h"
#include "board/piece/MatchItem.h"
#include "engine/physics/Trigger.h"

namespace Tolva {

TOLVA_COMPONENT(AllBomb);

void BoardEffects::BlastWholeBoard(MatchManager& board, Vec2 position, Cell cell) {
    MatchTools::GetEffect<AllBomb>("AllBomb", position)->InitAllBomb(board, cell.x, cell.y);
}

void AllBomb::InitAllBomb(MatchManager& board, int /*x*/, int /*y*/) {
    ve2list.clear();
    _matchManager = board;
    board.Flow.StopAllBomb = true;
    boxColider->SetSize({MatchTools::GridX, MatchTools::GridY});
    boxColider->SetEnabled(true);
    AddIBanControlList();
    sprite->SetSpriteName("SkillBomb_Owl");
    SetAni("AllBomb");
}

void AllBomb::ClearAllBomb() {
    if (!_matchManager) return;
    // Comes while _matchManager is still set; with no board the flag would drop but the entry
    // would stay registered.
    RemoveIBanControlList();
    boxColider->SetEnabled(false);
    Board().Flow.StopAllBomb = false;
    // Emptied before the return to the pool, so that a later OnDisable finds nothing left to undo.
    _matchManager = {};
    ReturnToPool();
}

void AllBomb::AddIBanControlList() {
    if (banning_) return;
    banning_ = true;
    Board().Flow.SetAddBanControlList(*this);
}

void AllBomb::RemoveIBanControlList() {
    if (!banning_) return;
    banning_ = false;
    if (_matchManager) Board().Flow.SetRemoveBanControlList(*this);
}

void AllBomb::OnDisable() {
    // Put away early, it must not leave the board held.
    if (!_matchManager) return;
    RemoveIBanControlList();
    Board().Flow.StopAllBomb = false;
}

void AllBomb::OnTriggerEnter(Collider& other) {
    if (!_matchManager) return;
    const MatchItem* piece = TouchedPiece(other);
    // Pieces stacked in one cell count once: the first contact notes the cell and later ones are
    // ignored.
    if (piece && FirstHitOn(piece->GetCell())) Board().SetClearMatchItem(piece->X, piece->Y);
}

bool AllBomb::OnEffectEvent(const AnimationEvent& event) {
    if (event.name != "ClearMySelf") return false;
    ClearAllBomb();
    return true;
}

}  // namespace Tolva
