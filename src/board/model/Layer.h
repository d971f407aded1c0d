// One layer of a board: at most one object in each cell.
#pragma once

#include <utility>
#include <vector>

#include "board/model/Cell.h"
#include "engine/base/Faults.h"
#include "engine/base/Ref.h"

namespace Tolva {

class MatchItem;

template <class T>
class Layer {
public:
    void Reset(int columns, int rows) {
        columns_ = columns;
        rows_ = rows;
        entries_.assign(columns * rows, nullptr);
    }

    bool Contains(Cell cell) const { return cell.x >= 0 && cell.x < columns_ && cell.y >= 0 && cell.y < rows_; }

    // Null off the board and where there is nothing. Good until the end of the frame.
    T* operator[](Cell cell) const { return Contains(cell) ? entries_[cell.y * columns_ + cell.x].Get() : nullptr; }

    // Gives what the cell held before.
    Ref<T> Exchange(Cell cell, Ref<T> entry) {
        Require(Contains(cell), "Cell {},{} is off the board", cell.x, cell.y);
        return std::exchange(entries_[cell.y * columns_ + cell.x], entry);
    }

private:
    std::vector<Ref<T>> entries_;
    int columns_ = 0;
    int rows_ = 0;
};

// Tells its pieces when a cell takes or drops them, so that no pool hands out a piece that a cell still refers to.
class PieceLayer : private Layer<MatchItem> {
public:
    using Layer::Reset;
    using Layer::operator[];

    // Null empties the cell. What stood there is dropped, not removed.
    void Put(Cell cell, MatchItem* piece);
};

}  // namespace Tolva
