/*
 * Runs the boosters as pooled effects that their animation clips drive. A launch function fetches
 * the effect, and its Init call goes through Begin, which stores the board and enters both waiting
 * registries. Clip events then strike the cell or end the run, and DestoryItem leaves the
 * registries and recycles the object. The missile and the column strike clear nothing themselves:
 * the trigger box they carry does it, cell by cell.
 */
#include "pieces/boosters/Boosters.h"

#include <algorithm>

#include "board/BoardEffects.h"
#include "board/MatchManager.h"
#include "board/model/BoardFlow.h"
#include "board/piece/MatchItem.h"
#include "pieces/Sounds.h"

namespace Tolva {

TOLVA_COMPONENT(ChuiZi);
TOLVA_COMPONENT(DaoDan);
TOLVA_COMPONENT(VerProp);
TOLVA_COMPONENT(TriggerSweep);

namespace {

// Seconds for the way from the bar to the cell, and again for the way back.
constexpr float HammerFlight = 0.2f;
// Where a hammer waits before it is placed on the booster bar.
constexpr Cell HammerStart{-10, -10};

}  // namespace

void BoardEffects::SwingHammer(MatchManager& board, Cell target) {
    const Ref<Node> node = MatchTools::GetEffectObj("ChuiZi", HammerStart.x, HammerStart.y, 0);
    ChuiZi& hammer = node->GetComponent<ChuiZi>()->InitChuiZi(board, target.x, target.y);
    node->SetPosition(board.PropObjPosition(BoosterSlot::Hammer));
    if (const Ref<Animator> animator = node->GetComponent<Animator>()) animator->Play("Grow");
    const Ref<Node> moved = node;
    // The "Hammer" clip waits for the end of the flight, because its StartClear event is what
    // strikes the cell.
    hammer.Tweens().MoveLocal(node, MatchTools::CalcPosition(target.x, target.y), HammerFlight).OnComplete([moved] {
        if (!moved) return;
        if (const Ref<Animator> animator = moved->GetComponent<Animator>()) animator->Play("Hammer");
    });
}

// Only the target's row counts: the column is a fixed -1, so a tap anywhere in the row gives the
// same sweep.
void BoardEffects::FireRowMissile(MatchManager& board, Cell target) {
    MatchTools::GetEffectObj("DaoDan", -1, target.y, 0)->GetComponent<DaoDan>()->InitDaoDan(board, -1, target.y);
}

// The same with the axes swapped: a tap on (4, 7) starts at (4, -1).
void BoardEffects::FireColumnStrike(MatchManager& board, Cell target) {
    MatchTools::GetEffectObj("VerProp", target.x, -1, 0)->GetComponent<VerProp>()->InitVerProp(board, target.x, -1);
}

void BoosterEffect::Begin(MatchManager& board) {
    // Stored first, since the registration below reaches the board through it.
    _matchManager = board;
    AddWatiingList();
    AddWaitBoardFillingList();
}

void BoosterEffect::AddWaitBoardFillingList() {
    // The flag keeps the effect in the falling list at most once, however often this is called.
    if (filling_) return;
    filling_ = true;
    Board().Flow.SetAddWaitFallingList(*this);
}

void BoosterEffect::RemoveWaitBoardFillingList() {
    if (!filling_) return;
    // Cleared even when the board is gone, so that the next use from the pool can register again.
    filling_ = false;
    if (_matchManager) Board().Flow.SetRemoveWaitFallingList(*this);
}

void BoosterEffect::OnDisable() {
    // Covers an effect that is disabled in mid-run; after DestoryItem the flag is already down and
    // this does nothing.
    RemoveWaitBoardFillingList();
    WaitingEffect::OnDisable();
}

void BoosterEffect::DestoryItem() {
    // No board means the run is over, so a second call cannot return the object to its pool twice.
    if (!_matchManager) return;
    RemoveWaitBoardFillingList();
    RemoveWaitingList();
    // Dropped only after both removals, because leaving the falling list needs the board.
    _matchManager = {};
    ReturnToPool();
}

ChuiZi& ChuiZi::InitChuiZi(MatchManager& board, int x, int y) {
    Begin(board);
    X = x;
    Y = y;
    return *this;
}

void ChuiZi::StartClear() {
    Sounds::Play("magic wand_use");
    Board().SetPropClearMatchItem(X, Y);
}

void ChuiZi::ClearChuiZi() {
    SetAni("Lessen");
    const Vec2 bar = Board().PropObjPosition(BoosterSlot::Hammer);
    // The registries are held until the hammer is back at the bar, so the board waits 0.2 s longer
    // than the clip's event.
    Tweens().Move(GetNode(), bar, HammerFlight).OnComplete([this] { DestoryItem(); });
}

bool ChuiZi::OnEffectEvent(const AnimationEvent& event) {
    if (!_matchManager) return false;
    if (event.name == "StartClear") {
        StartClear();
    } else if (event.name == "ClearChuiZi") {
        ClearChuiZi();
    } else {
        return false;
    }
    return true;
}

DaoDan& DaoDan::InitDaoDan(MatchManager& board, int /*x*/, int /*y*/) {
    Begin(board);
    Sounds::Play("firebird_use");
    return *this;
}

bool DaoDan::OnEffectEvent(const AnimationEvent& event) {
    if (event.name != "ClearDaoDan") return false;
    ClearDaoDan();
    return true;
}

VerProp& VerProp::InitVerProp(MatchManager& board, int /*x*/, int /*y*/) {
    Begin(board);
    Sounds::Play("thunder_use");
    return *this;
}

bool VerProp::OnEffectEvent(const AnimationEvent& event) {
    if (event.name != "ClearVerProp") return false;
    ClearVerProp();
    return true;
}

void TriggerSweep::OnTriggerEnter(Collider& other) {
    const Ref<BoosterEffect> booster = GetNode().GetComponentInParent<BoosterEffect>();
    MatchManager* board = booster ? booster->GetBoard() : nullptr;
    const MatchItem* piece = other.GetNode().GetComponent<MatchItem>().Get();
    // A hit needs a booster above the box that still has its board, and a piece that stands on the
    // board.
    if (!board || !piece || !piece->StandsOnBoard()) return;
    const Cell cell = piece->GetCell();
    // Cells are remembered, not pieces: two pieces met in one cell, or one met twice, bring a
    // single hit.
    if (std::ranges::find(ve2list, cell) != ve2list.end()) return;
    ve2list.push_back(cell);
    board->SetClearMatchItem(cell.x, cell.y);
}

}  // namespace Tolva
