/*
 * Moves pieces down the board, where y grows downwards, and decides when a piece may be matched or
 * comes to rest. CheckBoardFill moves a piece straight down if it can, else diagonally, and hands
 * a multi-cell piece to FallGroup. Falling relies on EMPTY pieces as placeholders: a move replaces
 * one at the target and creates one in the cell left behind. CheckMatchItemCanCheck makes a piece
 * detectable through its CheckState, and CheckMatchBoardClear, which does not read that field,
 * clears it, matches it or lets it rest.
 */
#include "board/play/BoardGravity.h"

#include <algorithm>

#include "board/MatchManager.h"
#include "board/build/BoardBuilder.h"
#include "board/model/BoardStage.h"
#include "board/model/MatchGrid.h"
#include "board/piece/MatchItem.h"
#include "board/play/ShapeMerger.h"

namespace Tolva {
namespace {

bool IsFree(const MatchItem* piece) {
    return !piece || piece->Type == MatchType::EMPTY;
}

}  // namespace

BoardGravity::BoardGravity(MatchManager& board) : board_(board), stage_(board.Stage()) {}

void BoardGravity::MoveInto(MatchItem& piece, Cell from, Cell to) {
    if (MatchItem* placeholder = stage_.ItemAll[to]) placeholder->DestoryItem();
    piece.AddFullPath(to.x, to.y);
    piece.GetNode().SetName(fmt::format("{}_{}", to.x, to.y));
    stage_.ItemAll.Put(to, &piece);
    // The vacated cell needs an EMPTY piece, because the fall scan skips null cells and would
    // never drop anything into them.
    board_.Builder().CreateEmptyItem(from.x, from.y);
}

void BoardGravity::CheckBoardFill(int x, int y) {
    const Cell cell{x, y};
    MatchItem* piece = stage_.ItemAll[cell];
    if (!piece || piece->UnLock || board_.Flow.GetWaitFaillList()) return;
    if (const MatchItem* cover = stage_.TopItemAll[cell]; cover && !cover->CanTopFull()) return;
    if (!piece->CanFull() || piece->CanFillSprite) return;
    if (piece->SpecialGroupHead) {
        // A proxy does nothing by itself; the call for the head's cell moves the whole group.
        if (piece->SpecialGroupHead == piece) FallGroup(*piece, cell);
        return;
    }
    // The first cell below that can hold a piece.
    for (int b = y + 1; b < stage_.Rows(); ++b) {
        const Cell below{x, b};
        const MatchGrid* grid = stage_.GridAll[below];
        MatchItem* under = grid ? stage_.ItemAll[below] : nullptr;
        // Holes are passed over: from (3,2), with no grid at (3,3) and an EMPTY piece at (3,4),
        // the piece goes directly to (3,4).
        if (!under) continue;
        if (grid->GridType == GridKind::Spawner) break;
        if (under->UnLock || under->GetStableState() == MatchState::MoveState) return;
        if (under->Type == MatchType::EMPTY) return MoveInto(*piece, cell, below);
        // Only a support in SteadyState sends the piece sideways. Over a support in another state
        // it stays in its column, since that cell may still open up.
        if (under->GetStableState() == MatchState::SteadyState) {
            // A reserved EMPTY cell waits for the piece flying in to it, as a straight fall does: a piece that slid
            // in would be put out of the grid by the landing and stay on the board as a ghost no hit can reach.
            for (const int side : {-1, 1}) {
                const Cell target{x + side, y + 1};
                if (!stage_.Contains(target)) continue;
                MatchItem* there = stage_.GridAll[target] ? stage_.ItemAll[target] : nullptr;
                // The side column must be closed from the piece's own row upwards, or the slide
                // would take a cell that the column can fill from above. For a piece at (3,2) the
                // targets are (2,3), then (4,3), with the scans starting at (2,2) and (4,2).
                if (there && there->Type == MatchType::EMPTY && !there->UnLock && BlockedColumnClosed(x + side, y)) {
                    return MoveInto(*piece, cell, target);
                }
            }
            return;
        }
        if (under->IsIn(MatchState::ClearingState, MatchState::CanClearState, MatchState::ClearBombState)) {
            piece->CheckState = MatchCheckState::DetectableState;
        }
        return;
    }
    // Nothing below: the bottom edge, holes down to it, or a spawner.
    if (y + 1 >= stage_.Rows()) return;
    for (const int side : {-1, 1}) {
        const Cell target{x + side, y + 1};
        if (!stage_.Contains(target)) continue;
        MatchItem* there = stage_.GridAll[target] ? stage_.ItemAll[target] : nullptr;
        // Reserved for a piece flying in, as above.
        if (!there || there->Type != MatchType::EMPTY || there->UnLock) continue;
        // The first side whose target qualifies decides alone.
        if (OpenColumnClosed(x + side, y)) MoveInto(*piece, cell, target);
        return;
    }
}

// Tells whether nothing in column x, from fromRow up, can drop into the cell below. The nearest
// piece that is not EMPTY decides, or else the spawner; a column with neither is closed.
bool BoardGravity::BlockedColumnClosed(int x, int fromRow) const {
    for (int y = fromRow; y >= 0; --y) {
        const Cell cell{x, y};
        const MatchGrid* grid = stage_.GridAll[cell];
        if (!grid) continue;
        const MatchItem* piece = stage_.ItemAll[cell];
        const MatchItem* cover = stage_.TopItemAll[cell];
        if (grid->GridType == GridKind::Spawner) {
            if (cover && !cover->CanTopFull()) return true;
            return piece && piece->Type != MatchType::EMPTY && !piece->CanFull();
        }
        if (IsFree(piece)) continue;
        // Must come before the CanFull test, which is also false for a reserved piece and would
        // report the column as closed.
        if (piece->UnLock) return false;
        if (cover && !cover->CanTopFull()) return true;
        if (!piece->CanFull()) return true;
        // A multi-cell piece moves only as a whole and straight down, so it is not counted on to
        // feed this column.
        if (piece->SpecialGroupHead) return true;
        return false;
    }
    return true;
}

// The variant for a piece with no support below. It ignores covers, a spawner always counts as
// open, and a reserved piece closes the column because CanFull is false for it.
bool BoardGravity::OpenColumnClosed(int x, int fromRow) const {
    for (int y = fromRow; y >= 0; --y) {
        const Cell cell{x, y};
        const MatchGrid* grid = stage_.GridAll[cell];
        if (!grid) continue;
        if (grid->GridType == GridKind::Spawner) return false;
        const MatchItem* piece = stage_.ItemAll[cell];
        if (IsFree(piece)) continue;
        return !piece->CanFull();
    }
    return true;
}

// Drops the group by one row, or not at all: every landing cell is checked before anything moves.
// GridNumber holds x, y pairs relative to the head, so 0, 0, 1, 0 with the head at (4,5) gives
// (4,5) and (5,5). The head's own cell moves only if its pair is listed.
void BoardGravity::FallGroup(MatchItem& head, Cell cell) {
    const std::vector<int>& offsets = head.Data->GridNumber;
    std::vector<Cell> parts;
    for (size_t i = 0; i + 1 < offsets.size(); i += 2) parts.push_back(cell + Cell{offsets[i], offsets[i + 1]});
    for (const Cell part : parts) {
        const Cell landing = part + Step::Down;
        const MatchGrid* grid = stage_.GridAll[landing];
        if (!stage_.Contains(landing) || !grid || grid->GridType != GridKind::Cell) return;
        const MatchItem* there = stage_.ItemAll[landing];
        if (!there) return;
        // Path pieces reuse group numbers, so a group knows its own cells by their head.
        const bool own = there->SpecialGroupHead == &head;
        if (!own && (there->Type != MatchType::EMPTY || there->UnLock)) return;
    }
    // The item table lists a piece's cells from the top down, so the lowest moves first.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        const Cell landing = *part + Step::Down;
        MatchItem* there = stage_.ItemAll[landing];
        // This can be the placeholder left by the part below: once (4,6) has moved to (4,7), the
        // part from (4,5) replaces the EMPTY piece at (4,6).
        if (there && there->Type == MatchType::EMPTY) there->DestoryItem();
        MatchItem* moving = stage_.ItemAll[*part];
        if (!moving) continue;
        moving->AddFullPath(landing.x, landing.y);
        moving->GetNode().SetName(fmt::format("{}_{}", landing.x, landing.y));
        stage_.ItemAll.Put(landing, moving);
        board_.Builder().CreateEmptyItem(part->x, part->y);
    }
}

// True while a matchable neighbour of the same colour is in any state but the two resting ones,
// for example still falling. A reserved neighbour does not count, as CanThreeClear is false for
// it.
bool BoardGravity::HoldsSettlingNeighbour(const MatchItem& piece, Cell neighbour) const {
    const MatchItem* near = stage_.ItemAll[neighbour];
    return near && near->CanThreeClear() && near->ThreeMatchID == piece.ThreeMatchID &&
           !near->IsIn(MatchState::UnStableState, MatchState::SteadyState);
}

void BoardGravity::CheckMatchItemCanCheck(int x, int y) {
    const Cell cell{x, y};
    MatchItem* piece = stage_.ItemAll[cell];
    if (!piece) return;
    if (const MatchItem* cover = stage_.TopItemAll[cell]; cover && cover->CanTopCover()) return;
    if (!piece->CanThreeClear()) return;
    // Returning leaves CheckState as it was, so a later call can decide again once the neighbour
    // has settled.
    if (HoldsSettlingNeighbour(*piece, cell + Step::Left) || HoldsSettlingNeighbour(*piece, cell + Step::Up)) return;
    piece->CheckState = MatchCheckState::DetectableState;
}

void BoardGravity::CheckMatchBoardClear(int x, int y) {
    const Cell cell{x, y};
    MatchItem* piece = stage_.ItemAll[cell];
    if (!piece) return;
    // A piece under a cover that stops falling goes to rest without a match test.
    if (const MatchItem* cover = stage_.TopItemAll[cell]; cover && !cover->CanTopFull()) {
        return piece->SetStableState(MatchState::SteadyState);
    }
    if (piece->CanBottomDestory()) {
        for (const Ref<MatchItem>& point : stage_.CollectMatchItemList) {
            if (point && point->GetCell() == cell) return piece->SetClearState();
        }
    }
    if (piece->ThreeMatchID == 0) return piece->SetStableState(MatchState::SteadyState);
    if (std::ranges::find(board_.Flow.GetBombRandomID, piece->ThreeMatchID) != board_.Flow.GetBombRandomID.end()) {
        // The state stays untouched, so the piece is neither matched nor put to rest while its
        // colour is listed.
        return;
    }
    // Without a match the piece becomes steady, which in turn lets CheckBoardFill slide pieces off
    // it.
    if (!board_.Merger().CheckMatchNewSweets(*piece)) piece->SetStableState(MatchState::SteadyState);
}

}  // namespace Tolva
