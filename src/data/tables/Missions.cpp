/*
 * Keeps the mission table, which GetMissionDataVODict loads, and gives out its rows by id, by
 * daily type or as a whole. A failed lookup is logged and still returned, so callers have to
 * handle a null row or an empty list.
 */
#include "data/tables/Missions.h"

#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"

namespace Tolva {

void MissionDataVO::Read(const RowReader& column) {
    READ_COLUMNS(ID, IsInit, NextID, IsShow, MissionTarID, MissionStyle, MissionTarget, RewardPar, JumpUI);
    // These members start in lower case, unlike their columns, so names and members are paired by
    // position: the first name fills type, the last missionType.
    column.Each("Type, Name, Desc, MissionType", type, name, desc, missionType);
}

namespace Global {

DataTable<MissionDataVO> MissionDataVODict;
static const ResetAtShutdown reset{MissionDataVODict};

void GetMissionDataVODict(std::string_view jsonStr) {
    MissionDataVODict.Load(jsonStr);
}

const DataTable<MissionDataVO>& GetAllMissionDataVO() {
    return MissionDataVODict;
}

RowPtr<MissionDataVO> GetMissionDataVO(int missionID) {
    const auto row = MissionDataVODict.Find(missionID);
    if (!row) Log::Error(fmt::format("未找到任务表内数据:{}", missionID));
    return row;
}

RowList<MissionDataVO> GetDailyMissionData() {
    const auto rows = MissionDataVODict.Where([](const MissionDataVO& row) { return row.type == 0; });
    if (rows.empty()) Log::Error("表里没配每日任务 快看看");
    return rows;
}

}  // namespace Global
}  // namespace Tolva
