// Turns the player's drags into swaps of two neighbouring pieces and decides what a swap is: refused, failed (the
// pieces slide back at no cost), a counted move whose matches are then resolved, or a pair of bombs.
#pragma once

#include "board/piece/PieceRef.h"
#include "engine/base/Math.h"
#include "engine/scene/Routine.h"

namespace Tolva {

class MatchItem;
class MatchManager;

class SwapController {
public:
    explicit SwapController(MatchManager& board) : board_(board) {}

    // How long one slide of a swap takes, in seconds.
    float fillTime = 0.15f;

    PieceRef LastSwitchedItem;            // The pressed piece.
    PieceRef LastDraggedItem;             // Its neighbour in the drag's direction: the partner.
    std::vector<PieceRef> ResetAllItems;  // Pieces still travelling in a reshuffle.

    bool ControlVerification() const;
    void EnterSweet(MatchItem& sweet);
    void PressSweet(MatchItem& sweet);
    void ReleaseSweet();
    static bool IsNear(const MatchItem* itemA, const MatchItem* itemB);
    void ExchangeSweets(MatchItem& sweet1, MatchItem& sweet2);
    void MoveFail(MatchItem& sweet1, MatchItem& sweet2);
    Routine MoveSuccess(PieceRef sweet1, PieceRef sweet2);

    // One piece's move in a reshuffle.
    void SwapItem(Vec2 Target, MatchItem& sweet);
    void SwapComplete(MatchItem& sweet);

private:
    void SlideAndBack(MatchItem& sweet1, MatchItem& sweet2);
    void CountMove();

    MatchManager& board_;
};

}  // namespace Tolva
