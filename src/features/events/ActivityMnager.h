// Keeps the progress of the timed events, restarts it when a period changes, and takes the game's progress hooks.
// It is Super::ActivityManager. Each "is it open" check also loads the event's record the first time it is true.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/ui/UserControl.h"
#include "data/events/ActivityHooks.h"
#include "data/events/ActivitySystemData.h"
#include "data/events/EventTables.h"
#include "features/events/EventRecords.h"

namespace Tolva {

struct HttpResult;

class ActivityMnager : public UserControl, public ActivityHooks {
public:
    // The manager in service, Super::ActivityManager; empty outside the game screen.
    static Ref<ActivityMnager> Current();

    void Update() override;

    // One poll of every event; runs at creation and once a second.
    void RefreshActivityData();
    void ToClearProgress();
    EventPeriods Periods() const;
    // Tells the server of a clear while the team event is open. The controller sets it.
    std::function<void()> SendTeamClear;

    // The battle pass.
    bool GetZhanLingState();
    void RefreshZhanLingData();
    // Turns points into at most one level; gives whether anything changed.
    bool RefreshZhanLingLevel();
    // Claims the reward of level `id` on a PassTrack. The caller grants it.
    bool ToGetZhanLingItem(int id, int type);
    // The level from which the window's bar fills; the levels since then count as shown.
    int TakeLastZhanLingLevel();
    DataTable<Tolva::BattlePassData> BattlePassData;
    std::optional<ZhanLingData> zhanLingData;

    // The daily missions.
    bool CheckDailyMission();
    void RefreshDailyMissionData();
    void ToGetMissionProgress(int missionType, int num) override;
    // The counter of a MissionKind.
    int GetMissionProgress(int missionid) const;
    // Claims a mission or a chest. The caller grants its reward.
    bool ToGetDailyMission(int missionID);
    std::optional<DailyPlayMissionData> dailyMissionData;

    // The collect event.
    bool GetActivityCollectState();
    void RefreshActivityCollectData();
    int GetCollectId() override;
    void ToCollectProgress(const OrderedMap<int, int>& dict) override;
    // Moves pending pieces into the count, never more than are missing. The caller grants a finished mission's reward.
    void ToSetCollectTargetCount(int count);
    std::optional<ActivityCollectData> activityCollectData;
    RowPtr<ActivityCollectMissionData> collectMissionData;

    // The win streak.
    bool GetPlayContinueSuccessState();
    void RefreshPlayContinueSuccessData();
    int GetContinueSuccess();
    // The bombs that the next start will bring, without taking them.
    std::string ToGetContinueLevel();
    std::string ToNextContinueLevel() override;
    void ToContinueSuccess();
    std::optional<PlayContinueSuccessData> playcontinuesuccessData;
    RowPtr<ActivitySystemData> PlayContinueSuccessActData;

    // The team event.
    bool CheckTuanDui() const;
    void RefreshTuanDuiData();
    // Type 0: the goods id of personal milestone `num`. Type 1: "goods id,count" for the guild of rank `num`.
    std::string GetTuanDuiPlayerReward(int type, int num) const;
    RowPtr<ActivitySystemData> tuanduiactivitysystemData;

    // The update notice.
    enum class VersionCheck { None = 0, Pending = 1, Done = 2 };
    bool CheckUpdateVersion() const;
    void CheckVersion();
    bool CheckCanUpdate() const { return CanUpdate; }
    VersionCheck UpdateType = VersionCheck::None;
    bool CanUpdate = false;

private:
    void InitializeComponent() override;
    bool MarkReachedRewards();
    void RequestFinished(const HttpResult& result);

    float _time = 0;  // Seconds since the last poll.
};

}  // namespace Tolva
