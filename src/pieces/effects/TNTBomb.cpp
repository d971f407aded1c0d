/*
 * Runs pooled TNT blasts: InitTNTBomb ties one to the board and starts its clip, and touches
 * become hits until ClearMySelf sends it back. The subclasses change the clip or the kind of hit
 * and share the rest of that path. TriggerBomb finds the board through the blast above it and
 * skips the FirstHitOn check.
 */
#include "pieces/effects/TNTBomb.h"

#include "board/BoardEffects.h"
#include "board/MatchManager.h"
#include "board/piece/MatchItem.h"

namespace Tolva {

TOLVA_COMPONENT(TNTBomb);
TOLVA_COMPONENT(TNTBomb1);
TOLVA_COMPONENT(BombBomb);
TOLVA_COMPONENT(TriggerBomb);

void BoardEffects::BlastTntPair(MatchManager& board, Vec2 position, Cell cell) {
    TNTBomb::Start<BombBomb>(board, position, cell);
}

void TNTBomb::InitTNTBomb(MatchManager& board, int /*x*/, int /*y*/) {
    // Emptied at each start, because the object comes back from a pool.
    ve2list.clear();
    _matchManager = board;
    AddWatiingList();
    SetAni(Clip());
}

void TNTBomb::DestoryItem() {
    RemoveWaitingList();
    _matchManager = {};
    ReturnToPool();
}

void TNTBomb::OnTriggerEnter(Collider& other) {
    if (!_matchManager) return;
    const MatchItem* piece = TouchedPiece(other);
    if (piece && FirstHitOn(piece->GetCell())) Hit(piece->GetCell());
}

void TNTBomb::Hit(Cell cell) {
    Board().SetClearMatchItem(cell.x, cell.y);
}

void TNTBomb1::Hit(Cell cell) {
    Board().SetHurtClearMatchItem(cell.x, cell.y, HurtId);
}

bool TNTBomb::OnEffectEvent(const AnimationEvent& event) {
    if (event.name != "ClearMySelf") return false;
    // A late event still counts as handled, but only a blast with a board is returned.
    if (_matchManager) DestoryItem();
    return true;
}

void TriggerBomb::OnTriggerEnter(Collider& other) {
    const Ref<BoardEffect> blast = GetNode().GetComponentInParent<BoardEffect>();
    MatchManager* board = blast ? blast->GetBoard() : nullptr;
    const MatchItem* piece = other.GetNode().GetComponent<MatchItem>().Get();
    if (board && piece && piece->StandsOnBoard()) board->SetClearMatchItem(piece->X, piece->Y);
}

}  // namespace Tolva
