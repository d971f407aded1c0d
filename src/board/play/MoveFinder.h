// Looks one swap ahead from a piece: in each direction, the best shape the piece would form in the cell it would
// move into, judged by its twenty same-colour flags. It knows cells only: the caller says which cells match.
#pragma once

#include <functional>
#include <vector>

#include "board/matching/MatchShape.h"
#include "board/model/Cell.h"

namespace Tolva {

// One hint: the piece moves in `Dir`, and `List` holds its cell first, then the cells that would clear with it.
struct AIMatchList {
    int Dir = MoveDirection::Tap;
    MatchShape ShapType = MatchShape::NONE;
    std::vector<Cell> List;
};

class MoveFinder {
public:
    // Whether a cell holds a piece of the tested piece's colour that may match; and whether the partner in a
    // direction may be swapped with.
    using CellTest = std::function<bool(Cell)>;

    // At most one candidate for each direction, in the order left, up, right, down.
    static std::vector<AIMatchList> CheckTipsMatchItem(Cell piece, const CellTest& same, const CellTest& partner);
};

}  // namespace Tolva
