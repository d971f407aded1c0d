/*
 * Keeps the event tables in file-local lazy objects and hands out tables, rows and lists through
 * the Global functions. Calls through Get load a table when needed, while those through IfLoaded
 * see just what an earlier call has loaded. The running level sets are chosen by the UTC time, and
 * the daily mission list is filtered anew into one shared list at each call.
 */
#include "data/events/EventTables.h"

#include "core/time/GameClock.h"
#include "data/events/ActivityHooks.h"
#include "data/prompts/Prompts.h"
#include "data/tables/LazyTable.h"

namespace Tolva {
namespace {

LazyTable<BattlePassData> battlePass("BattlePassData.json");
// Both level sets have the same row type and differ in their file, so Running serves the two of
// them.
LazyTable<ActivityEnterLevelData> levelSetOne("ActivityEnterLevelOne.json");
LazyTable<ActivityEnterLevelData> levelSetTwo("ActivityEnterLevelTwo.json");
LazyTable<ActivityCollectMissionData> collectMissions("ActivityCollectMission.json");
LazyTable<DailyMissionData> dailyMissions("DailyMissionData.json");
RowList<DailyMissionData> dailyMissionList;
const ResetAtShutdown reset{dailyMissionList};

RowPtr<ActivityEnterLevelData> Running(const DataTable<ActivityEnterLevelData>& sets) {
    const DateTime now = Global::GetCurUTCTime();
    // Both ends of the window count as running, and EndTime plays no part. If windows overlap, the
    // first matching row is taken.
    return sets.First(
        [&](const ActivityEnterLevelData& row) { return row.StartTime <= now && now <= row.RealEndTime; });
}

}  // namespace

void BattlePassData::Read(const RowReader& column) {
    READ_COLUMNS(ID, Level, SimpleReward, VipReward);
}

void ActivityEnterLevelData::Read(const RowReader& column) {
    READ_COLUMNS(ID, Name, Des, StartTime, EndTime, RealEndTime, HelpID, ArtResources, LevelPath, LevelCount, Rewards);
}

void ActivityCollectMissionData::Read(const RowReader& column) {
    READ_COLUMNS(ID, Name, Des, Target, TargetNumber, Reward);
}

void DailyMissionData::Read(const RowReader& column) {
    READ_COLUMNS(ID, IsShow, MissionTarID, MissionTarget, Name, Desc, RewardPar, JumpUI);
}

DataTable<BattlePassData> BattlePassData::GetData(std::string_view jsonStr) {
    // Builds a separate table from the given text and leaves the lazy one above untouched.
    return DataTable<BattlePassData>::Read(jsonStr);
}

DataTable<ActivityEnterLevelData> ActivityEnterLevelData::GetData(std::string_view jsonStr) {
    return DataTable<ActivityEnterLevelData>::Read(jsonStr);
}

DataTable<ActivityCollectMissionData> ActivityCollectMissionData::GetData(std::string_view jsonStr) {
    return DataTable<ActivityCollectMissionData>::Read(jsonStr);
}

DataTable<DailyMissionData> DailyMissionData::GetData(std::string_view jsonStr) {
    return DataTable<DailyMissionData>::Read(jsonStr);
}

namespace Global {

void GetBattlePassDataJson() {
    // The result is dropped, as the call is made for its loading.
    battlePass.Get();
}

const DataTable<BattlePassData>& GetBattlePassData() {
    GetBattlePassDataJson();
    // The check runs at every call, so each call made while the table is not loaded reports the
    // error again.
    if (!battlePass.IfLoaded().IsLoaded()) Prompts::ConfigurationError(battlePass.Asset());
    return battlePass.IfLoaded();
}

const DataTable<ActivityEnterLevelData>& GetActivityEnterLevelOneConfig() {
    return levelSetOne.Get();
}

const DataTable<ActivityEnterLevelData>& GetActivityEnterLevelTwoConfig() {
    return levelSetTwo.Get();
}

RowPtr<ActivityEnterLevelData> GetCurEnterLevelOneData() {
    return Running(GetActivityEnterLevelOneConfig());
}

RowPtr<ActivityEnterLevelData> GetCurEnterLevelTwoData() {
    return Running(GetActivityEnterLevelTwoConfig());
}

void LoadActivityCollectMissionData() {
    collectMissions.Get();
}

RowPtr<ActivityCollectMissionData> GetActivityCollectMissionData(int curId) {
    return collectMissions.Get().Find(curId);
}

RowList<ActivityCollectMissionData> GetActivityCollectMissionLists() {
    // This starts no load, so LoadActivityCollectMissionData or GetActivityCollectMissionData has
    // to run earlier.
    return collectMissions.IfLoaded().Rows();
}

void LoadDailyMissionData() {
    dailyMissions.Get();
}

RowPtr<DailyMissionData> GetDailyMissionData(int curId) {
    return dailyMissions.Get().Find(curId);
}

const RowList<DailyMissionData>& GetdailyMissionDataLists(bool canall) {
    // The list lives at file level so that a reference to it can be returned. A call with canall
    // true followed by one with false also removes the chests from the list the first caller
    // refers to.
    return dailyMissionList = dailyMissions.Get().Where(
               [&](const DailyMissionData& row) { return canall || row.MissionTarID != MissionKind::MissionsClaimed; });
}

}  // namespace Global
}  // namespace Tolva
