/*
 * Splits a group of cells into shapes by taking the best one that fits, removing its cells and
 * searching again until nothing fits. Both public cuts run through Cut and differ in the search
 * they hand it: GetBestShape may start from any remaining cell, GetMoveBestShape only from the
 * first. tempAllLists is the shared state in which Fit and FitLine look cells up, so a cell
 * already taken cannot be used twice. After the search, shapes other than a three absorb
 * leftovers, and Leftovers reports what remains of the last cut.
 */
#include "board/matching/ShapeCutter.h"

#include <algorithm>
#include <array>

namespace Tolva {
namespace {

using enum MatchShape;
using Step::Down;
using Step::Left;
using Step::Right;
using Step::Up;

// A shape as the offsets of its other cells from the cell it is tried at. Their order is the order of flight.
struct Pattern {
    MatchShape shape;
    std::vector<Cell> offsets;
};

// Each pass walks the whole group before the next is tried.
using Pass = std::vector<Pattern>;

// One direction for each line is enough, because the cells of the group are tried in turn as its
// end. In a row of six listed from the left, x = 0 to 5, the cell at x = 4 is the first with four
// cells to its left, so the shape takes 0 to 4 and leaves x = 5 for Absorb.
const Pass FivePasses[] = {
    {{FIVE, {Left, Left * 2, Left * 3, Left * 4}}},
    {{FIVE, {Up, Up * 2, Up * 3, Up * 4}}},
};

// Passes are tried from top to bottom, so a line of four is preferred to a square and a square to
// a three.
const Pass SmallPasses[] = {
    {{FOURCOLUMN, {Up, Up * 2, Up * 3}}},
    {{FOURCROSS, {Left, Left * 2, Left * 3}}},
    {{FOURTIAN, {Up, Right, Up + Right}}, {FOURTIAN, {Up, Left, Up + Left}}},
    {{THREE, {Up, Up * 2}}},
    {{THREE, {Left, Left * 2}}},
};

// A column of three, tried at its foot, and two more cells.
struct Bend {
    MatchShape shape;
    std::array<Cell, 4> offsets;
    bool yieldsToEarlierT = false;
};

// The order counts: FindBend takes the first entry that fits at a cell, so the L entries stand
// before the T entries and the plus comes last. Rows grow downwards, so {1, -2} is the cell to the
// right of the column's top.
constexpr Bend Bends[] = {
    {FIVEL, {Up, Up * 2, {1, 0}, {2, 0}}},     {FIVEL, {Up, Up * 2, {1, -2}, {2, -2}}},
    {FIVEL, {Up, Up * 2, {-1, -2}, {-2, -2}}}, {FIVEL, {Up, Up * 2, {-1, 0}, {-2, 0}}},
    {FIVET, {Up, Up * 2, {-1, 0}, {1, 0}}},    {FIVET, {Up, Up * 2, {1, -1}, {2, -1}}},
    {FIVET, {Up, Up * 2, {-1, -2}, {1, -2}}},  {FIVET, {Up, Up * 2, {-1, -1}, {-2, -1}}, true},
    {FIVEII, {Up, Up * 2, {-1, -1}, {1, -1}}},
};

// The tried cell is where the two lines meet: the corner of an L or the joint of a T.
const Pattern MoveBends[] = {
    {FIVEL, {Right, Right * 2, Up, Up * 2}},   {FIVEL, {Right, Right * 2, Down, Down * 2}},
    {FIVEL, {Left, Left * 2, Down, Down * 2}}, {FIVEL, {Left, Left * 2, Up, Up * 2}},
    {FIVET, {Left, Right, Up, Up * 2}},        {FIVET, {Right, Right * 2, Down, Up}},
    {FIVET, {Right, Left, Down, Down * 2}},    {FIVET, {Left, Left * 2, Down, Up}},
};

const Pattern MoveSquares[] = {
    {FOURTIAN, {Left, Left + Up, Up}},
    {FOURTIAN, {Left, Left + Down, Down}},
    {FOURTIAN, {Right, Right + Up, Up}},
    {FOURTIAN, {Right, Right + Down, Down}},
};

// The pairs of cells that make a line of three with the cell they are tried at.
constexpr std::array<Cell, 2> LinePartners[] = {
    {Left, Right}, {Left, Left * 2}, {Up, Down}, {Up, Up * 2}, {Right, Right * 2}, {Down, Down * 2},
};

bool Holds(const std::vector<Cell>& cells, Cell cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

// Brings the topmost, leftmost cell to the front.
CellShape ToFindCreatePoint(CellShape shape) {
    std::vector<Cell>& cells = shape.Cells;
    for (auto cell = cells.begin() + 1; cell != cells.end(); ++cell) {
        const Cell front = cells.front();
        // The rotation moves one cell to the front and keeps the order of the rest. A column found
        // from its foot as (2,5), (2,4), (2,3) becomes (2,4), (2,5), (2,3) and then (2,3), (2,4),
        // (2,5).
        if (cell->y < front.y || (cell->y == front.y && cell->x < front.x)) std::rotate(cells.begin(), cell, cell + 1);
    }
    return shape;
}

}  // namespace

std::vector<CellShape> ShapeCutter::ToCutShape(std::span<const Cell> group) {
    return Cut(group, &ShapeCutter::GetBestShape);
}

std::vector<CellShape> ShapeCutter::ToCutMoveShape(std::span<const Cell> group) {
    return Cut(group, &ShapeCutter::GetMoveBestShape);
}

std::vector<Cell> ShapeCutter::Leftovers() const {
    std::vector<Cell> cells = tempAllLists;
    // Absorb leaves the cells it takes in tempAllLists, so they have to be filtered out here.
    std::erase_if(cells, [&](Cell cell) { return Holds(tempNeartoClearLists, cell); });
    return cells;
}

std::vector<CellShape> ShapeCutter::Cut(std::span<const Cell> group, Search search) {
    tempAllLists.assign(group.begin(), group.end());
    tempNeartoClearLists.clear();

    std::vector<CellShape> shapes;
    while (!tempAllLists.empty()) {
        std::optional<CellShape> shape = (this->*search)();
        if (!shape) break;
        // A shape holds at least the cell it was tried at, so the list shrinks in each round and
        // the loop ends.
        std::erase_if(tempAllLists, [&](Cell cell) { return Holds(shape->Cells, cell); });
        shapes.push_back(std::move(*shape));
    }
    // Absorbing waits until the search is over, so that a large shape cannot swallow cells that
    // would still make a shape of their own. Shapes cut earlier choose first.
    for (CellShape& shape : shapes) {
        if (shape.Shape != THREE) Absorb(shape);
    }
    return shapes;
}

std::optional<CellShape> ShapeCutter::GetBestShape() const {
    const auto firstOf = [&](std::span<const Pass> passes) -> std::optional<CellShape> {
        for (const Pass& pass : passes) {
            for (Cell cell : tempAllLists) {
                for (const Pattern& pattern : pass) {
                    if (auto shape = Fit(pattern.shape, cell, pattern.offsets)) return shape;
                }
            }
        }
        return std::nullopt;
    };

    std::optional<CellShape> shape = firstOf(FivePasses);
    if (!shape) shape = FindBend();
    if (!shape) shape = firstOf(SmallPasses);
    if (!shape) return std::nullopt;
    return ToFindCreatePoint(std::move(*shape));
}

// The first L wins. Failing that, the last T or plus supplies the cells, and any T makes the result a T.
std::optional<CellShape> ShapeCutter::FindBend() const {
    std::optional<CellShape> best;
    for (Cell cell : tempAllLists) {
        // Read before the bends are tried, so it speaks of earlier cells only, even after best is
        // replaced below.
        const bool hasT = best && best->Shape == FIVET;
        for (const Bend& bend : Bends) {
            if (bend.yieldsToEarlierT && hasT) continue;
            std::optional<CellShape> shape = Fit(bend.shape, cell, bend.offsets);
            if (!shape) continue;
            if (bend.shape == FIVEL) return shape;
            best = std::move(shape);
            if (hasT) best->Shape = FIVET;
            break;
        }
    }
    return best;
}

std::optional<CellShape> ShapeCutter::GetMoveBestShape() const {
    // Cut calls this only while cells are left, so front() exists. In the first round it is the
    // moved piece; later it is the next remaining cell in group order, and the cut ends as soon as
    // that cell fits nothing.
    const Cell origin = tempAllLists.front();
    if (auto shape = FitLine(FIVE, origin, Left, 5)) return shape;
    if (auto shape = FitLine(FIVE, origin, Up, 5)) return shape;
    for (const Pattern& pattern : MoveBends) {
        if (auto shape = Fit(pattern.shape, origin, pattern.offsets)) return shape;
    }
    if (auto shape = FitLine(FOURCOLUMN, origin, Up, 4)) return shape;
    if (auto shape = FitLine(FOURCROSS, origin, Left, 4)) return shape;
    for (const Pattern& pattern : MoveSquares) {
        if (auto shape = Fit(pattern.shape, origin, pattern.offsets)) return shape;
    }
    if (auto shape = FitLine(THREE, origin, Up, 3)) return shape;
    return FitLine(THREE, origin, Left, 3);
}

std::optional<CellShape> ShapeCutter::Fit(MatchShape shape, Cell origin, std::span<const Cell> offsets) const {
    if (!std::ranges::all_of(offsets, [&](Cell offset) { return InGroup(origin + offset); })) return std::nullopt;
    CellShape found{shape, {origin}};
    for (Cell offset : offsets) found.Cells.push_back(origin + offset);
    return found;
}

// Only a run of exactly `length` fits; a longer one is left to the cascade search.
std::optional<CellShape> ShapeCutter::FitLine(MatchShape shape, Cell origin, Cell firstWay, int length) const {
    CellShape found{shape, {origin}};
    for (Cell way : {firstWay, firstWay * -1}) {
        // Each way stops at the first gap or after length - 1 cells, and the origin is counted
        // once. For a length of 5, two cells on either side give 1 + 2 + 2 = 5, which fits.
        for (int i = 1; i < length && InGroup(origin + way * i); ++i) found.Cells.push_back(origin + way * i);
    }
    if (std::ssize(found.Cells) != length) return std::nullopt;
    return found;
}

// Takes in the leftover cells that line up with the shape. The shape grows while it is walked.
void ShapeCutter::Absorb(CellShape& shape) {
    const auto linesUp = [&](Cell cell) {
        return std::ranges::any_of(LinePartners, [&](const auto& partners) {
            return std::ranges::all_of(
                partners, [&](Cell offset) { return InGroup(cell + offset) || Holds(shape.Cells, cell + offset); });
        });
    };
    for (size_t i = 0; i < shape.Cells.size(); ++i) {
        // An index and a copy are used because push_back below may move the vector's storage. An
        // absorbed cell gets its own turn as a member and can bring in cells of its row or column.
        const Cell member = shape.Cells[i];
        for (Cell cell : tempAllLists) {
            if (cell.x != member.x && cell.y != member.y) continue;
            // A cell that an earlier shape absorbed is skipped, so it cannot end up in two shapes.
            if (Holds(tempNeartoClearLists, cell) || !linesUp(cell)) continue;
            shape.Cells.push_back(cell);
            tempNeartoClearLists.push_back(cell);
        }
    }
}

bool ShapeCutter::InGroup(Cell cell) const {
    return Holds(tempAllLists, cell);
}

}  // namespace Tolva
