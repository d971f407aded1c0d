/*
 * Looks up a story level's row, collects the text of its stages from the level bundle, and draws
 * the set of item ids from them. Both functions read through Global, so its tables and resource
 * manager must be loaded.
 */
#include "tests/support/StoryBoards.h"

#include <fmt/format.h>

#include "core/Global.h"
#include "core/resources/ResManager.h"
#include "data/levels/GameMatchLevel.h"
#include "data/tables/StartupTables.h"
#include "engine/base/Json.h"

namespace Tolva {
namespace {

constexpr std::string_view BoardLayers[]{"3", "4", "5"};  // Under, main and over.

}  // namespace

std::optional<std::vector<std::string>> StoryLevelBoards(int level) {
    const RowPtr<GameMatchLevel> row = Global::GetGameMatchLevelData(StoryLevels, level);
    if (!row) return std::nullopt;
    std::vector<std::string> boards;
    const auto bundle = Global::GameResManager->GetAssetBundle(LevelBundle);
    // A level's further stages are stored as "name_2", "name_3" and so on.
    for (int stage = 1;; ++stage) {
        const std::string name = stage == 1 ? row->Name : fmt::format("{}_{}", row->Name, stage);
        const std::string* text = bundle->Find(name + ".json");
        // The first gap ends the search: with name.json and name_3.json but no name_2.json, only
        // one board is found. A row without any file gives an empty list, not nullopt.
        if (!text) break;
        boards.push_back(*text);
    }
    return boards;
}

std::optional<std::set<int>> StoryLevelItems(int level) {
    const std::optional<std::vector<std::string>> boards = StoryLevelBoards(level);
    if (!boards) return std::nullopt;
    std::set<int> items;
    for (const std::string& text : *boards) {
        const Json board = Json::Parse(text);
        for (const std::string_view layer : BoardLayers) {
            // Only the cell's value counts, not its key, and the set folds repeated ids into one.
            for (const Json::Member& cell : board["BoardListData"][layer].Members()) items.insert(cell.value.AsInt());
        }
    }
    return items;
}

}  // namespace Tolva
