// The level list, which names the board files of each level.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/DataTable.h"

namespace Tolva {

enum class EnterUIMatchType { NONE = 0, Plot = 1, ActivityEnterLevelOne = 2, ActivityEnterLevelTwo = 3 };

struct GameMatchLevel {
    int ID = 0;
    int LevelType = 0;  // An EnterUIMatchType.
    int LevelID = 0;
    std::string Name;                    // The first board.
    std::vector<std::string> LevelName;  // Every board, in play order.

    void Read(const RowReader& column);
    static DataTable<GameMatchLevel, std::string> GetData(std::string_view jsonStr);
};

namespace Global {

extern DataTable<GameMatchLevel, std::string> GameMatchLevelDataDict;
void GetGameMatchLevelDataDict(std::string_view jsonStr);
RowPtr<GameMatchLevel> GetGameMatchLevelData(int levelType, int id);

}  // namespace Global
}  // namespace Tolva
