// The mission list. No rule reads it: the daily missions are in data/events/EventTables.h.
#pragma once

#include <string>
#include <string_view>

#include "core/tables/DataTable.h"

namespace Tolva {

struct MissionDataVO {
    int ID = 0, IsInit = 0, NextID = 0, IsShow = 0, type = 0;
    std::string name, desc;
    int MissionTarID = 0, MissionStyle = 0, MissionTarget = 0, missionType = 0;
    std::string RewardPar;
    int JumpUI = 0;

    void Read(const RowReader& column);
};

namespace Global {

extern DataTable<MissionDataVO> MissionDataVODict;
void GetMissionDataVODict(std::string_view jsonStr);
const DataTable<MissionDataVO>& GetAllMissionDataVO();
RowPtr<MissionDataVO> GetMissionDataVO(int missionID);
// The rows of type 0.
RowList<MissionDataVO> GetDailyMissionData();

}  // namespace Global
}  // namespace Tolva
