/*
 * Loads the level list into a global table and finds a level by its type and number.
 */
#include "data/levels/GameMatchLevel.h"

#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"

namespace Tolva {

void GameMatchLevel::Read(const RowReader& column) {
    READ_COLUMNS(ID, LevelType, LevelID, Name, LevelName);
}

DataTable<GameMatchLevel, std::string> GameMatchLevel::GetData(std::string_view jsonStr) {
    return DataTable<GameMatchLevel, std::string>::Read(jsonStr);
}

namespace Global {

DataTable<GameMatchLevel, std::string> GameMatchLevelDataDict;
static const ResetAtShutdown reset{GameMatchLevelDataDict};

void GetGameMatchLevelDataDict(std::string_view jsonStr) {
    GameMatchLevelDataDict.Load(jsonStr);
}

RowPtr<GameMatchLevel> GetGameMatchLevelData(int levelType, int id) {
    // The table's key is a string, so this searches by content instead. Both values must match,
    // since level 5 of type 1 and level 5 of type 2 are different rows.
    const auto row = GameMatchLevelDataDict.First(
        [&](const GameMatchLevel& level) { return level.LevelType == levelType && level.LevelID == id; });
    if (!row) Log::Error("没有当前关卡数据");
    return row;
}

}  // namespace Global
}  // namespace Tolva
