// One board of a level while its source is being read.
#pragma once

#include <compare>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Json.h"

namespace Tolva {

// Ordered row by row from the top.
struct DraftCell {
    int y = 0, x = 0;

    auto operator<=>(const DraftCell&) const = default;
    std::string Key() const;
};

enum class DraftLayer { Bottom = 3, Main = 4, Top = 5 };

struct BoardDraft {
    // The members of the level file other than the board's size and cells.
    static Json DefaultSettings();

    Json settings = DefaultSettings();
    int width = 0, height = 0;
    std::set<DraftCell> cells;
    std::optional<std::set<DraftCell>> spawners;  // Without any, the top cell of each column.
    std::map<DraftLayer, std::map<DraftCell, int>> items;
    std::vector<std::vector<DraftCell>> paths;
    std::vector<std::string> spawnTables;

    // The cells with none above them: in their column, or with `underHolesToo` directly above.
    std::set<DraftCell> TopCells(bool underHolesToo) const;
    Json ToLevelFile() const;
};

}  // namespace Tolva
