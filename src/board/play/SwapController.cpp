/*
 * Turns a drag into a swap and decides what it does. EnterSweet and PressSweet choose two
 * neighbours, ReleaseSweet checks them, and ExchangeSweets exchanges them in the grid and picks
 * the outcome: a pair of bombs, a move that counts, or a slide there and back. MoveSuccess then
 * merges the groups and sets off a bomb, while MoveFail returns the pieces. The outcomes run after
 * delays, so they hold PieceRefs and go on with a piece only while it is still in MoveState.
 * SwapItem serves the reshuffle and costs no move.
 */
#include "board/play/SwapController.h"

#include <algorithm>
#include <cstdlib>

#include "board/ItemIds.h"
#include "board/MatchManager.h"
#include "board/goals/GoalTracker.h"
#include "board/goals/MoveBudget.h"
#include "board/model/BoardStage.h"
#include "board/piece/MatchItem.h"
#include "board/play/BombPairs.h"
#include "board/play/HintPresenter.h"
#include "board/play/ShapeMerger.h"
#include "board/play/StartBoosters.h"
#include "board/play/TutorialScript.h"
#include "core/audio/AudioSeWavManager.h"

namespace Tolva {
namespace {

constexpr float ReshuffleGlide = 0.2f;

void PlaySound(std::string_view name) {
    if (AudioSeWavManager::Instance) AudioSeWavManager::Instance->PlaySysAudioSe(name);
}

// A move's pieces leave each other alone when a blast has cleared, set off or recycled one of them meanwhile.
bool StillSwapping(const PieceRef& piece) {
    return piece && piece->GetStableState() == MatchState::MoveState;
}

}  // namespace

// A timed level needs time left and any other a step count that is not zero. A level without goals
// takes no input at all.
bool SwapController::ControlVerification() const {
    const BoardFlow& flow = board_.Flow;
    if (flow.GetIBanControlList() || board_.Goals().ColID.empty()) return false;
    if (!flow.IsControl || flow.gameOver || flow.StopUpdate || !board_.Tutorial().AllowsInput()) return false;
    const MoveBudget& moves = board_.Moves();
    if (moves.LevelType == LevelMode::Time) return moves.curtimesteps > 0;
    return moves.CurSteps() != 0;
}

void SwapController::EnterSweet(MatchItem& sweet) {
    if (!ControlVerification() || sweet.Stage().TopItemAll[sweet.GetCell()]) return;
    LastSwitchedItem = sweet;
}

// Only the direction of the drag matters, not its length. From (3, 4) to (5, 4) dx is 2 and dy is
// 0, so the partner is the neighbour at (4, 4). A diagonal drag, or one that has not left its
// cell, chooses nothing.
void SwapController::PressSweet(MatchItem& sweet) {
    if (!ControlVerification() || sweet.Stage().TopItemAll[sweet.GetCell()] || !LastSwitchedItem) return;
    MatchItem& pressed = *LastSwitchedItem;
    const int dx = sweet.X - pressed.X;
    const int dy = sweet.Y - pressed.Y;
    // Cleared first, so that a drag without a direction does not leave an older partner behind.
    LastDraggedItem = {};
    Cell partner = pressed.GetCell();
    if (dy == 0 && dx >= 1) {
        partner = partner + Step::Right;
    } else if (dy == 0 && dx < 0) {
        partner = partner + Step::Left;
    } else if (dx == 0 && dy >= 1) {
        partner = partner + Step::Down;
    } else if (dx == 0 && dy < 0) {
        partner = partner + Step::Up;
    } else {
        return;
    }
    LastDraggedItem = pressed.Stage().ItemAll[partner];
    if (LastDraggedItem) ReleaseSweet();
}

// Everything is tested again here, and both pieces must be steady and able to move. A refusal
// keeps the picks; a swap clears them, so one drag gives one swap.
void SwapController::ReleaseSweet() {
    MatchItem* d = LastDraggedItem.Get();
    MatchItem* s = LastSwitchedItem.Get();
    if (!ControlVerification() || !IsNear(d, s) || !d->CanMove() || !s->CanMove()) return;
    if (d->GetStableState() != MatchState::SteadyState || s->GetStableState() != MatchState::SteadyState) return;
    // Both are set on their cells' exact places, because a failed swap takes each piece's current
    // position as the other's target.
    d->SetLocalPosition(d->Stage().CalcPosition(d->GetCell()));
    s->SetLocalPosition(s->Stage().CalcPosition(s->GetCell()));
    ExchangeSweets(*d, *s);
    LastDraggedItem = {};
    LastSwitchedItem = {};
}

bool SwapController::IsNear(const MatchItem* itemA, const MatchItem* itemB) {
    if (!itemA || !itemB) return false;
    return (itemA->X == itemB->X && std::abs(itemA->Y - itemB->Y) == 1) ||
           (itemA->Y == itemB->Y && std::abs(itemA->X - itemB->X) == 1);
}

void SwapController::CountMove() {
    board_.Flow.CanChuanSongDaiMove = true;
    board_.Moves().SetCurSteps(board_.Moves().CurSteps() - 1);
}

// The grid shows the swap before the outcome is known, while the pieces keep their own cells.
// SlideAndBack undoes the grid part; the outcomes that count a move change the pieces' cells
// later.
void SwapController::ExchangeSweets(MatchItem& sweet1, MatchItem& sweet2) {
    BoardFlow& flow = board_.Flow;
    flow.ResetBoard();
    board_.Hints().Stop();
    if (!sweet1.CanMove() || !sweet2.CanMove()) return;
    BoardStage& stage = sweet1.Stage();
    const Cell cell1 = sweet1.GetCell();
    const Cell cell2 = sweet2.GetCell();
    // The grid is exchanged before the pieces' own cells.
    stage.ItemAll.Put(cell1, &sweet2);
    stage.ItemAll.Put(cell2, &sweet1);
    for (MatchItem* piece : {&sweet1, &sweet2}) {
        // MoveState is the mark that StillSwapping looks for, and NotCheckState keeps cascades
        // from merging the pair while it slides.
        piece->SetStableState(MatchState::MoveState);
        piece->CheckState = MatchCheckState::NotCheckState;
    }
    const auto isBall = [](const MatchItem& piece) { return piece.MatchID == ItemId::LightBall; };
    // A light ball against a barrier is turned back without costing a step, as is a pair of bombs
    // that has no combination.
    const bool refused =
        (isBall(sweet1) && sweet2.Type == MatchType::BARRIER) || (isBall(sweet2) && sweet1.Type == MatchType::BARRIER);
    const bool bothBombs = sweet1.Type == MatchType::BOMB && sweet2.Type == MatchType::BOMB;
    if (!refused && bothBombs && !BombPairs::HasCombination(sweet1.MatchID, sweet2.MatchID)) {
        BombPairs::LogMissing(sweet1.MatchID, sweet2.MatchID);
        return SlideAndBack(sweet1, sweet2);
    }
    if (refused) return SlideAndBack(sweet1, sweet2);
    const PieceRef ref1(sweet1), ref2(sweet2);
    if (bothBombs) {
        CountMove();
        // Just the second bomb is moved, onto the first one's cell; the pair's routine takes over
        // when it has had time to arrive.
        sweet2.Move(cell1.x, cell1.y, fillTime);
        PlaySound("match_item_swipe");
        board_.After(fillTime,
                     [this, ref1, ref2] { board_.StartCoroutine(board_.Pairs().MoveBombScuccess(ref1, ref2)); });
        board_.Tutorial().Advance();
        return;
    }
    const ShapeMerger& merger = board_.Merger();
    // One piece completing a match at its new cell is enough. A bomb with any partner not refused
    // above counts as a move even without a match.
    if (merger.CheckNearCanThreeMatchSweets(sweet1, cell2) || merger.CheckNearCanThreeMatchSweets(sweet2, cell1) ||
        sweet1.Type == MatchType::BOMB || sweet2.Type == MatchType::BOMB) {
        CountMove();
        sweet1.Move(cell2.x, cell2.y, fillTime);
        sweet2.Move(cell1.x, cell1.y, fillTime);
        PlaySound("match_item_swipe");
        // The slide has fillTime to finish, and the result waits as long again.
        board_.After(2 * fillTime, [this, ref1, ref2] { board_.StartCoroutine(MoveSuccess(ref1, ref2)); });
        board_.Tutorial().Advance();
        return;
    }
    SlideAndBack(sweet1, sweet2);
}

// The pieces' cells were not changed, so putting each back at its own cell restores the grid at
// once. What follows is only for the eye: fillTime there, then fillTime back in MoveFail.
void SwapController::SlideAndBack(MatchItem& sweet1, MatchItem& sweet2) {
    BoardStage& stage = sweet1.Stage();
    // The grid never shows a failed swap.
    stage.ItemAll.Put(sweet1.GetCell(), &sweet1);
    stage.ItemAll.Put(sweet2.GetCell(), &sweet2);
    PlaySound("match_item_swipe");
    // Both positions are read before either tween starts, since each is the other's target.
    const Vec2 at1 = sweet1.GetLocalPosition();
    const Vec2 at2 = sweet2.GetLocalPosition();
    const PieceRef ref1(sweet1), ref2(sweet2);
    sweet1.Tweens().MoveLocal(sweet1.GetNode(), at2, fillTime);
    sweet2.Tweens().MoveLocal(sweet2.GetNode(), at1, fillTime).OnComplete([this, ref1, ref2] {
        if (ref1 && ref2) MoveFail(*ref1, *ref2);
    });
}

void SwapController::MoveFail(MatchItem& sweet1, MatchItem& sweet2) {
    const std::string_view state = sweet1.X == sweet2.X ? "Swap_LR" : "Swap_UD";
    PlaySound("wrong_move");
    const PieceRef ref1(sweet1), ref2(sweet2);
    for (MatchItem* piece : {&sweet1, &sweet2}) {
        // A blast that caught the piece on its way has taken it over: a clip now would drop the end of the clear,
        // and the piece would wait on its cell for good.
        if (!StillSwapping(PieceRef(*piece))) continue;
        piece->SetMidMatchItemAni(state);
        // Back to the cell it never left.
        piece->Tweens().MoveLocal(piece->GetNode(), piece->Stage().CalcPosition(piece->GetCell()), fillTime);
    }
    // Tested again, because a blast can catch a piece during the way back too. Those left become
    // detectable, so cascades may use them again.
    board_.After(fillTime, [ref1, ref2] {
        for (const PieceRef& piece : {ref1, ref2}) {
            if (!StillSwapping(piece)) continue;
            piece->SetStableState(MatchState::UnStableState);
            piece->CheckState = MatchCheckState::DetectableState;
        }
    });
}

// Releases both pieces from the move, then merges their groups, then sets off a bomb. Merging
// comes first, so the match is resolved before the blast can clear its pieces.
Routine SwapController::MoveSuccess(PieceRef sweet1, PieceRef sweet2) {
    board_.Flow.Disturb();
    // Read before the loop below, which takes the pieces out of MoveState and so would make
    // StillSwapping false for both.
    const bool live1 = StillSwapping(sweet1);
    const bool live2 = StillSwapping(sweet2);
    for (const PieceRef& piece : {sweet1, sweet2}) {
        if (!StillSwapping(piece)) continue;
        piece->SetStableState(MatchState::UnStableState);
        piece->CheckState = MatchCheckState::DetectableState;
    }
    ShapeMerger& merger = board_.Merger();
    for (const auto& [piece, live] : {std::pair{sweet1, live1}, std::pair{sweet2, live2}}) {
        // The first piece's merge may already have taken the second, so the reference and
        // CanThreeDestory are tested at each turn.
        if (!live || !piece || !piece->CanThreeDestory()) continue;
        const std::vector<Cell> group = merger.MatchNewSweets(*piece, piece->X, piece->Y);
        if (!group.empty()) merger.MatchMoveMerge(group);
    }
    // Tells a bomb the colour it was swapped with: the MatchID of a plain partner, or 0 when the
    // partner is gone or of another type.
    const auto colourOf = [](const PieceRef& partner) {
        return partner && partner->Type == MatchType::NORMAL ? partner->MatchID : 0;
    };
    if (live1 && sweet1 && sweet1->Type == MatchType::BOMB) sweet1->BombClear(colourOf(sweet2));
    if (live2 && sweet2 && sweet2->Type == MatchType::BOMB) sweet2->BombClear(colourOf(sweet1));
    co_await Wait::NextFrame();
    LastDraggedItem = {};
    LastSwitchedItem = {};
    // The move may have changed what held the start boosters back, so they get another try.
    if (board_.Flow.HasBombsToPlace()) board_.StartBombs().Start();
}

// Writes the target cell and leaves the old one alone. The caller must therefore hand out the
// pieces' own cells among them, each once, or a cell would keep a piece that has left it.
void SwapController::SwapItem(Vec2 Target, MatchItem& sweet) {
    const Cell target{static_cast<int>(Target.x), static_cast<int>(Target.y)};
    sweet.Stage().ItemAll.Put(target, &sweet);
    // Grid and piece agree on the new cell at once; the clip and the 0.2 second glide only catch
    // up with them.
    sweet.X = target.x;
    sweet.Y = target.y;
    const PieceRef ref(sweet);
    sweet.SetMidMatchItemAni("Swap", [this, ref, target] {
        if (!ref) return;
        ref->Tweens()
            .MoveLocal(ref->GetNode(), ref->Stage().CalcPosition(target), ReshuffleGlide)
            .OnComplete([this, ref] {
                if (ref) SwapComplete(*ref);
            });
    });
}

// Makes the piece open to cascades, so a group formed by chance in the reshuffle can clear, and
// takes it off the list of pieces still gliding.
void SwapController::SwapComplete(MatchItem& sweet) {
    sweet.SetStableState(MatchState::UnStableState);
    sweet.CheckState = MatchCheckState::DetectableState;
    std::erase_if(ResetAllItems, [&](const PieceRef& piece) { return piece.Get() == &sweet; });
}

}  // namespace Tolva
