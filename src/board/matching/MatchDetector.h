// Finds whether a piece stands in a line of three or a square of its colour, and collects the connected group of
// that colour around it. It knows cells only: the caller says which cells may join.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "board/model/Cell.h"

namespace Tolva {

class MatchDetector {
public:
    // Whether the piece of that cell may join the group of the piece being tested.
    using SameColour = std::function<bool(Cell)>;

    // A line of three through `at` in its row or column, or a 2x2 square with `at` as a corner.
    static bool CheckNearCanThreeMatchSweets(Cell at, const SameColour& same);

    // The group, breadth first from `start` in the order left, up, right, down; empty without a line or a square.
    // The first expansion is around `around`, the cell the piece stands in or is about to.
    const std::vector<Cell>& Collect(Cell start, Cell around, const SameColour& same);

private:
    void Expand(Cell cell, const SameColour& same);
    bool InGroup(Cell cell) const;

    std::vector<Cell> MatchItemList;
    std::vector<Cell> tempNearLists;
};

}  // namespace Tolva
