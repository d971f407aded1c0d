// Moves pieces down: straight down across holes, diagonally into gaps that nothing above can fill, and a piece of
// several cells as a whole. Also the two tests that decide when a settled piece is checked for matches.
#pragma once

#include "board/model/Cell.h"

namespace Tolva {

class BoardStage;
class MatchItem;
class MatchManager;

class BoardGravity {
public:
    explicit BoardGravity(MatchManager& board);

    void CheckBoardFill(int x, int y);
    void CheckMatchItemCanCheck(int x, int y);
    void CheckMatchBoardClear(int x, int y);

private:
    void FallGroup(MatchItem& head, Cell cell);
    void MoveInto(MatchItem& piece, Cell from, Cell to);
    bool BlockedColumnClosed(int x, int fromRow) const;
    bool OpenColumnClosed(int x, int fromRow) const;
    bool HoldsSettlingNeighbour(const MatchItem& piece, Cell neighbour) const;

    MatchManager& board_;
    BoardStage& stage_;
};

}  // namespace Tolva
