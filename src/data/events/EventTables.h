// The tables of the timed events, each read on first use.
#pragma once

#include <string>
#include <string_view>

#include "core/tables/DataTable.h"
#include "engine/base/DateTime.h"

namespace Tolva {

struct BattlePassData {
    static constexpr int LastLevel = -1;

    int ID = 0;     // The pass level.
    int Level = 0;  // The points needed to leave it, or LastLevel.
    std::string SimpleReward, VipReward;

    void Read(const RowReader& column);
    static DataTable<BattlePassData> GetData(std::string_view jsonStr);
};

struct ActivityEnterLevelData {
    int ID = 0;
    std::string Name, Des;
    DateTime StartTime, EndTime, RealEndTime;
    int HelpID = 0;
    std::string ArtResources, LevelPath;
    int LevelCount = 0;
    std::string Rewards;

    void Read(const RowReader& column);
    static DataTable<ActivityEnterLevelData> GetData(std::string_view jsonStr);
};

struct ActivityCollectMissionData {
    int ID = 0;  // From 1, in chain order.
    std::string Name, Des;
    int Target = 0;  // A board item id.
    int TargetNumber = 0;
    std::string Reward;

    void Read(const RowReader& column);
    static DataTable<ActivityCollectMissionData> GetData(std::string_view jsonStr);
};

struct DailyMissionData {
    // The two rows that count claimed missions.
    static constexpr int SmallChest = 1000, LargeChest = 1001;

    int ID = 0;
    int IsShow = 0;
    int MissionTarID = 0;  // A MissionKind.
    int MissionTarget = 0;
    std::string Name, Desc, RewardPar;
    static constexpr int JumpToLevel = 1, JumpToShop = 2, JumpToGuild = 3;
    int JumpUI = 0;  // Where it can be done.

    void Read(const RowReader& column);
    static DataTable<DailyMissionData> GetData(std::string_view jsonStr);
};

namespace Global {

void GetBattlePassDataJson();
// When the table cannot be read, it is empty and the player sees an error box.
const DataTable<BattlePassData>& GetBattlePassData();

const DataTable<ActivityEnterLevelData>& GetActivityEnterLevelOneConfig();
const DataTable<ActivityEnterLevelData>& GetActivityEnterLevelTwoConfig();
// The row that is running now.
RowPtr<ActivityEnterLevelData> GetCurEnterLevelOneData();
RowPtr<ActivityEnterLevelData> GetCurEnterLevelTwoData();

void LoadActivityCollectMissionData();
RowPtr<ActivityCollectMissionData> GetActivityCollectMissionData(int curId);
// Empty until a row has been asked for.
RowList<ActivityCollectMissionData> GetActivityCollectMissionLists();

void LoadDailyMissionData();
RowPtr<DailyMissionData> GetDailyMissionData(int curId);
// With `canall` the chests too. Every call refills the same list: copy it.
const RowList<DailyMissionData>& GetdailyMissionDataLists(bool canall);

}  // namespace Global
}  // namespace Tolva
