/*
 * Writes a finished board draft out as the JSON of a level file, after checking that its required
 * parts were given.
 */
#include "tools/packer/levels/BoardDraft.h"

#include "engine/base/Strings.h"

namespace Tolva {
namespace {

// Layer 0 holds the cells themselves, and DraftLayer values index the rest, so they must stay
// below this count. Layers without content are still written.
constexpr int LayerCount = 6;
constexpr int OrdinaryCell = 1, SpawnerCell = 2;

}  // namespace

std::string DraftCell::Key() const {
    // The key puts x first although the struct puts y first: row 2, column 5 is "5,2".
    return fmt::format("{},{}", x, y);
}

Json BoardDraft::DefaultSettings() {
    return Json::Object({{"MatchDifficultyType", 0}, {"LevelStartRandomItem", true}, {"LevelAward", "0,20"}});
}

std::set<DraftCell> BoardDraft::TopCells(bool underHolesToo) const {
    std::set<DraftCell> top;
    std::set<int> columns;
    for (const DraftCell cell : cells) {
        // Cells come row by row from the top, so the first one met in a column is its highest.
        // With rows 0, 1 and 3 in a column, row 0 is taken, and `underHolesToo` adds row 3.
        const bool firstOfColumn = columns.insert(cell.x).second;
        if (firstOfColumn || (underHolesToo && !cells.contains({cell.y - 1, cell.x}))) top.insert(cell);
    }
    return top;
}

Json BoardDraft::ToLevelFile() const {
    Require(!cells.empty(), "the level needs a \"board\"");
    Require(settings.Find("MatchType"), "the level needs \"moves\", \"seconds\" or \"gold\"");
    Require(settings["ClearData"].Find("MatchCollectID"), "the level needs \"goals\"");
    Require(settings.Find("LevelInitColor"), "the level needs \"colours\"");

    std::vector<Json> layers(LayerCount, Json::Object());
    // An empty set that was given explicitly is kept, so such a board has no spawners at all.
    const std::set<DraftCell> entries = spawners.value_or(TopCells(false));
    for (const DraftCell cell : cells) layers[0].Set(cell.Key(), entries.contains(cell) ? SpawnerCell : OrdinaryCell);
    for (const auto& [layer, placed] : items) {
        for (const auto& [cell, item] : placed) layers[static_cast<int>(layer)].Set(cell.Key(), item);
    }
    Json layersByNumber;
    for (int n = 0; n < LayerCount; ++n) layersByNumber.Set(std::to_string(n), layers[n]);

    Json pathList = Json::Array();
    for (const auto& path : paths) {
        Json keys;
        for (const DraftCell cell : path) keys.Add(cell.Key());
        pathList.Add(keys);
    }

    Json file = settings;
    file.Set("X", width).Set("Y", height).Set("BoardListData", layersByNumber).Set("SpListMatchItem", pathList);
    return file.Set("PriorityBuildItem", Join(spawnTables, ";"));
}

}  // namespace Tolva
