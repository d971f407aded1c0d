// Cuts a connected group of same-coloured cells into shapes, the most valuable first.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "board/matching/MatchShape.h"
#include "board/model/Cell.h"

namespace Tolva {

struct CellShape {
    MatchShape Shape = MatchShape::NONE;
    std::vector<Cell> Cells;  // The booster's cell first.
};

class ShapeCutter {
public:
    // For a cascade: shapes anywhere in the group, each with its booster at its topmost, leftmost cell.
    std::vector<CellShape> ToCutShape(std::span<const Cell> group);
    // For a swap: shapes through the group's first cell, the moved piece, which gets the booster.
    std::vector<CellShape> ToCutMoveShape(std::span<const Cell> group);

    // The cells that the last cut put into no shape.
    std::vector<Cell> Leftovers() const;

private:
    using Search = std::optional<CellShape> (ShapeCutter::*)() const;

    std::vector<CellShape> Cut(std::span<const Cell> group, Search search);
    std::optional<CellShape> GetBestShape() const;
    std::optional<CellShape> FindBend() const;
    std::optional<CellShape> GetMoveBestShape() const;
    std::optional<CellShape> Fit(MatchShape shape, Cell origin, std::span<const Cell> offsets) const;
    std::optional<CellShape> FitLine(MatchShape shape, Cell origin, Cell firstWay, int length) const;
    void Absorb(CellShape& shape);
    bool InGroup(Cell cell) const;

    std::vector<Cell> tempAllLists;          // The cells that no shape has taken yet, in group order.
    std::vector<Cell> tempNeartoClearLists;  // Those of them that a shape has absorbed.
};

}  // namespace Tolva
