// The player's progress in each timed event. The records belong to the device, not to the account.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/base/OrderedMap.h"

namespace Tolva {

// The states of a battle-pass reward.
namespace PassReward {
constexpr int NotReached = 0;
constexpr int Claimable = 1;
constexpr int Claimed = 2;
}  // namespace PassReward

namespace PassTrack {
constexpr int First = 0;
constexpr int Second = 1;
}  // namespace PassTrack

struct ZhanLingItemData {
    int ID = 0;  // The pass level.
    int comtype = PassReward::NotReached;
    int viptype = PassReward::NotReached;

    JSON_FIELDS(ID, comtype, viptype)
};

struct ZhanLingData {
    static constexpr std::string_view Key = "ZhanLingData";

    DateTime StartTime;  // A moment in the record's month.
    int LastLevel = 1;   // Where the window's bar starts the next time it opens.
    int Level = 1;
    int Progress = 0;  // Points towards the next level.
    std::vector<ZhanLingItemData> lists;

    JSON_FIELDS(StartTime, LastLevel, Level, Progress, lists)
};

struct DailyPlayMissionData {
    static constexpr std::string_view Key = "DailyPlayMissionData";

    DateTime StartTime;
    std::vector<int> GetRewardMission;           // The missions and chests claimed today.
    OrderedMap<std::string, int> MissionTarger;  // A counter for each MissionKind.

    bool IsClaimed(int missionId) const;

    JSON_FIELDS(StartTime, GetRewardMission, MissionTarger)
};

struct ActivityCollectData {
    static constexpr std::string_view Key = "ActivityCollectData";
    static constexpr int Unassigned = 0, Finished = -1;

    int CurMissionID = 1;
    int CurTarget = Unassigned;  // The board item asked for.
    int CollectTargetCount = 0;
    int NewCollectTargetCount = 0;  // Collected, but not yet flown into the home screen's bar.
    DateTime StartTime;             // Of the record's period.

    JSON_FIELDS(CurMissionID, CurTarget, CollectTargetCount, NewCollectTargetCount, StartTime)
};

struct PlayContinueSuccessData {
    static constexpr std::string_view Key = "PlayContinueSuccessData";
    static constexpr int Steps = 4;

    int CurSuccess = 0;  // The step won for the next start.
    bool Success = false;
    int LastSuccess = 0;  // The step used at the last start; 0 once the streak is broken.
    DateTime StartTime;

    JSON_FIELDS(CurSuccess, Success, LastSuccess, StartTime)
};

// The periods that the loaded records belong to. A record that starts again belongs to another one, so a screen that
// keeps what it showed can tell that it shows a period that is over.
struct EventPeriods {
    std::optional<DateTime> pass, daily, collect;

    bool operator==(const EventPeriods&) const = default;
};

}  // namespace Tolva
