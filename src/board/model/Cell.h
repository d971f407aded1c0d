// A place on the board, and the four directions between places.
#pragma once

#include <array>
#include <compare>

namespace Tolva {

// Column from the left and row from the top. Also used as an offset between two cells.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
    constexpr Cell operator-(Cell other) const { return {x - other.x, y - other.y}; }
    constexpr Cell operator*(int factor) const { return {x * factor, y * factor}; }
    constexpr auto operator<=>(const Cell&) const = default;
};

namespace Step {
constexpr Cell Left{-1, 0};
constexpr Cell Up{0, -1};
constexpr Cell Right{1, 0};
constexpr Cell Down{0, 1};
constexpr std::array All{Left, Up, Right, Down};
}  // namespace Step

// The direction codes of hints and tutorial moves.
namespace MoveDirection {
constexpr int Tap = 0;
constexpr int Left = 1;
constexpr int Up = 2;
constexpr int Right = 3;
constexpr int Down = 4;
}  // namespace MoveDirection

constexpr Cell StepOf(int direction) {
    return Step::All.at(direction - MoveDirection::Left);
}

// The direction from a cell to its neighbour; Tap when they are no neighbours.
constexpr int DirectionBetween(Cell from, Cell to) {
    for (int direction = MoveDirection::Left; direction <= MoveDirection::Down; ++direction) {
        if (from + StepOf(direction) == to) return direction;
    }
    return MoveDirection::Tap;
}

// The cells of a board in the order of every board walk: row by row from the top, each row from the left.
class CellRange {
public:
    struct Iterator {
        Cell cell;
        int columns;

        Cell operator*() const { return cell; }
        void operator++() { cell = cell.x + 1 < columns ? Cell{cell.x + 1, cell.y} : Cell{0, cell.y + 1}; }
        bool operator!=(const Iterator& other) const { return cell.y != other.cell.y; }
    };

    CellRange(int columns, int rows) : columns_(columns), rows_(columns > 0 ? rows : 0) {}

    Iterator begin() const { return {{0, 0}, columns_}; }
    Iterator end() const { return {{0, rows_}, columns_}; }

private:
    int columns_;
    int rows_;
};

}  // namespace Tolva
