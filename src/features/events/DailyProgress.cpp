// The event manager's daily missions.
#include <algorithm>
#include <climits>

#include "core/GameLog.h"
#include "core/time/GameClock.h"
#include "features/events/ActivityMnager.h"
#include "features/events/EventStore.h"

namespace Tolva {

bool DailyPlayMissionData::IsClaimed(int missionId) const {
    return std::ranges::count(GetRewardMission, missionId) > 0;
}

bool ActivityMnager::CheckDailyMission() {
    if (!Global::CheckEventRealOpen(ActivityId::DailyMissions)) return false;
    if (!dailyMissionData) RefreshDailyMissionData();
    return true;
}

void ActivityMnager::RefreshDailyMissionData() {
    const DailyPlayMissionData today{.StartTime = Global::GetCurUTCTime()};
    bool changed = !dailyMissionData;
    if (changed) dailyMissionData = LoadEventRecord<DailyPlayMissionData>().value_or(today);
    // StartTime holds a full moment, so only the dates are compared. A stored record from an
    // earlier day is replaced in the same call that loaded it.
    if (dailyMissionData->StartTime.Date() != today.StartTime.Date()) {
        GameLog::LogYellow("刷新每日数据");
        dailyMissionData = today;
        changed = true;
    }
    if (changed) SaveEventRecord(dailyMissionData);
}

void ActivityMnager::ToGetMissionProgress(int missionType, int num) {
    if (!CheckDailyMission() || !dailyMissionData) return;
    DailyPlayMissionData& daily = *dailyMissionData;
    int& counter = daily.MissionTarger[std::to_string(missionType)];
    if (missionType == MissionKind::MissionsClaimed) {
        // This counter is worked out anew from the claimed list and ignores `num`. Chests sit in
        // the same list but are not missions: five entries with the small chest among them give 4.
        const int chests =
            daily.IsClaimed(DailyMissionData::SmallChest) + daily.IsClaimed(DailyMissionData::LargeChest);
        counter = static_cast<int>(daily.GetRewardMission.size()) - chests;
    } else {
        // The sum is made in 64 bits and capped, so a counter near INT_MAX stays there instead of
        // overflowing.
        counter = static_cast<int>(std::min<int64_t>(int64_t{counter} + num, INT_MAX));
    }
    SaveEventRecord(dailyMissionData);
}

int ActivityMnager::GetMissionProgress(int missionid) const {
    const int* counter = dailyMissionData ? dailyMissionData->MissionTarger.Find(std::to_string(missionid)) : nullptr;
    return counter ? *counter : 0;
}

bool ActivityMnager::ToGetDailyMission(int missionID) {
    const auto mission = Global::GetDailyMissionData(missionID);
    // An id already in the claimed list is refused, so the caller grants a reward once.
    if (!mission || !dailyMissionData || dailyMissionData->IsClaimed(missionID)) return false;
    const int* counter = dailyMissionData->MissionTarger.Find(std::to_string(mission->MissionTarID));
    if (!counter || *counter < mission->MissionTarget) return false;
    // The id has to be in the list before the next call, which counts the list to set
    // MissionsClaimed.
    dailyMissionData->GetRewardMission.push_back(missionID);
    ToGetMissionProgress(MissionKind::MissionsClaimed, 1);
    // ToGetMissionProgress returns early when the event has closed, and then this save is the one
    // that stores the claim.
    SaveEventRecord(dailyMissionData);
    return true;
}

}  // namespace Tolva
