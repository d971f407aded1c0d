// One board of a level, as read from its file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"

namespace Tolva {

class JsonFields;

enum class MatchDataLimt { STEP = 0, TIME = 1 };

// Values of MatchData::MatchType.
namespace LevelMode {
constexpr int Moves = 0;
constexpr int Time = 1;
constexpr int Gold = 2;
}  // namespace LevelMode

struct MatchClearData {
    MatchDataLimt Limt = MatchDataLimt::STEP;       // The editor's note; the mode is MatchData::MatchType.
    std::string MatchCollectID, MatchCollectCount;  // Comma lists: the goal kinds, and how many of each.
    float ClearStepOrTimeNumbers = 0;               // Moves or seconds.

    void Fields(JsonFields& field);
};

struct MatchGridData {
    static constexpr int Hole = 0, Cell = 1, Spawner = 2;

    int matchType = Hole;
};

struct MatchItemData {
    int MatchItemID = 0;
};

// What a level file and the board made from it have in common.
struct MatchSettings {
    int X = 0, Y = 0;  // Columns and rows.
    int MatchType = LevelMode::Moves;
    int MatchDifficultyType = 0;  // The frame: 0 green, 1 red, 2 purple.
    MatchClearData ClearData;
    std::string LevelInitColor, LevelInitWeight;  // Comma lists: the kinds that spawn, and their weights.
    std::string LevelBackgroundSong, LevelBgPicture;
    bool LevelStartRandomItem = false;
    bool DisPropItem1 = false, DisPropItem2 = false, DisPropItem3 = false, DisPropItem4 = false;
    bool DisStartPropItem1 = false, DisStarPropItem2 = false, DisStarPropItem3 = false, DisStarPropItem4 = false;
    std::vector<std::vector<std::string>> SpListMatchItem;  // The cell keys of each path-shaped piece, head first.
    std::string LevelAward;
    int RevivedNumber = 0;
    std::string PriorityBuildItem;  // Spawn tables: "x,y,id|id,cap|cap,weight|weight;...".
};

// The layers are keyed by CellKey, in file order.
struct MatchData : MatchSettings {
    int Level = 0;  // For the caller to set.
    OrderedMap<std::string, MatchItemData> TopBoardData, BoardData, bottomBoardData;
    OrderedMap<std::string, MatchGridData> GridData;
};

// "3,5" for column 3 of row 5; row 0 is at the top.
std::string CellKey(int x, int y);

namespace Global {

// Throws on a malformed file.
MatchData GetMatchLevelData(std::string_view jsondata);
// The board of that name from the level bundle; nothing when it is missing.
std::optional<MatchData> LoadMatchData(std::string_view name);

}  // namespace Global
}  // namespace Tolva
