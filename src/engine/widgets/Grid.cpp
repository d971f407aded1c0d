/*
 * Places the active children by their index in the filtered list, so one that is hidden or being
 * destroyed leaves no gap once Reposition runs again.
 */
#include "engine/widgets/Grid.h"

#include <algorithm>

#include "engine/templates/Attributes.h"

namespace Tolva {

TOLVA_COMPONENT(Grid);

void Grid::Configure(const Attributes& attributes) {
    attributes.Read("cell", cellSize);
    attributes.Read("columns", columns);
    attributes.Read("centerX", centerX);
    attributes.Read("centerY", centerY);
}

std::vector<Ref<Node>> Grid::GetChildList() const {
    std::vector<Ref<Node>> cells = GetNode().GetChildren();
    std::erase_if(cells, [](const Ref<Node>& cell) { return !cell->IsActiveSelf() || cell->IsBeingDestroyed(); });
    return cells;
}

void Grid::Reposition() {
    const std::vector<Ref<Node>> cells = GetChildList();
    const int count = static_cast<int>(cells.size());
    const int perRow = columns > 0 ? columns : std::max(count, 1);
    const int lastRow = (count - 1) / perRow;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const int lastColumn = std::min(perRow, count - row * perRow) - 1;
        // Seven cells in 3 columns give lastRow 2, so centerY lifts the rows by one cell to 1, 0
        // and -1; centerX shifts each row by its own length.
        const Vec2 shift(centerX ? -lastColumn : 0, centerY ? lastRow : 0);
        cells[i]->SetLocalPosition((Vec2(i % perRow, -row) + shift * 0.5f) * cellSize);
    }
}

}  // namespace Tolva
