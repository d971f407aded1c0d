/*
 * Keeps the timed events in step with the clock and with play. One poll at creation and one a
 * second afterwards give each open event its record, restarting it when its period has changed. A
 * cleared level takes the other way in, through ToClearProgress, which adds to the pass, the daily
 * missions and the streak and calls the team hook. Both paths ask an event's open check first,
 * because for the events with a record that check also loads it. The version check hangs on the
 * same poll and is held to one request at a time by UpdateType.
 */
#include "features/events/ActivityMnager.h"

#include "core/GameLog.h"
#include "core/Global.h"
#include "core/Super.h"
#include "data/storage/StorageManager.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/http/Http.h"
#include "engine/scene/Time.h"
#include "features/events/EventStore.h"
#include "net/records/HostRecords.h"

namespace Tolva {

TOLVA_COMPONENT(ActivityMnager);

Ref<ActivityMnager> ActivityMnager::Current() {
    return Super::ActivityManager.As<ActivityMnager>();
}

void ActivityMnager::InitializeComponent() {
    RefreshActivityData();
}

void ActivityMnager::Update() {
    constexpr float PollSeconds = 1;
    _time += Time::Delta();
    if (_time < PollSeconds) return;
    // The remainder is kept, so that polls do not drift: at 1.03 seconds one poll runs and 0.03
    // counts towards the next.
    _time -= PollSeconds;
    RefreshActivityData();
}

void ActivityMnager::RefreshActivityData() {
    if (!HasPlayer()) return;
    StorageManager::RefreshMonthData();
    if (GetZhanLingState()) RefreshZhanLingData();
    if (CheckDailyMission()) RefreshDailyMissionData();
    if (GetActivityCollectState()) RefreshActivityCollectData();
    if (GetPlayContinueSuccessState()) RefreshPlayContinueSuccessData();
    if (CheckTuanDui()) RefreshTuanDuiData();
    if (CheckUpdateVersion()) CheckVersion();
}

void ActivityMnager::ToClearProgress() {
    // Points only pile up here; RefreshZhanLingLevel turns them into levels later, one level a
    // call.
    if (GetZhanLingState() && zhanLingData) {
        ++zhanLingData->Progress;
        SaveEventRecord(zhanLingData);
    }
    ToGetMissionProgress(MissionKind::LevelsCleared, 1);
    if (GetPlayContinueSuccessState()) ToContinueSuccess();
    if (CheckTuanDui() && SendTeamClear) SendTeamClear();
}

EventPeriods ActivityMnager::Periods() const {
    const auto start = [](const auto& record) {
        // A record not loaded yet gives an empty period, so its first load also shows up as a
        // change when two results are compared.
        return record ? std::optional<DateTime>(record->StartTime) : std::nullopt;
    };
    return {start(zhanLingData), start(dailyMissionData), start(activityCollectData)};
}

bool ActivityMnager::CheckTuanDui() const {
    return Global::CheckEventRealOpen(ActivityId::Team);
}

void ActivityMnager::RefreshTuanDuiData() {
    tuanduiactivitysystemData = Global::GetActivitySystemDataDict(ActivityId::Team);
}

std::string ActivityMnager::GetTuanDuiPlayerReward(int type, int num) const {
    constexpr int Milestone = 0, GuildRank = 1;
    if ((type != Milestone && type != GuildRank) || !tuanduiactivitysystemData || num < 1) return "";
    // The first section holds the milestones' labels. A row too short for the reward asked for has none.
    const auto sections = Split(tuanduiactivitysystemData->Params, '|');
    if (sections.size() <= static_cast<size_t>(type) + 1) return "";
    const auto numbers = Split(sections[type + 1], ',');
    // Milestones take one number each, guild ranks a pair. Rank 2 needs four numbers and returns
    // the third and fourth; milestone 3 returns the third.
    const size_t last = static_cast<size_t>(num) * (type == Milestone ? 1 : 2);
    if (numbers.size() < last) return "";
    return type == Milestone ? numbers[last - 1] : numbers[last - 2] + "," + numbers[last - 1];
}

bool ActivityMnager::CheckUpdateVersion() const {
    // Only None lets a check start, so the poll sends nothing while a request is pending or after
    // an answer.
    return Global::CheckEventRealOpen(ActivityId::UpdateNotice) && UpdateType == VersionCheck::None;
}

void ActivityMnager::CheckVersion() {
    CanUpdate = Global::CanUpdate;
    UpdateType = CanUpdate ? VersionCheck::Done : VersionCheck::Pending;
    if (CanUpdate) return;
    const std::string url = Global::HttpResourcesAddress + "Version.json";
    GameLog::LogYellow(url);
    Http::Get(url, *this, [this](const HttpResult& result) { RequestFinished(result); });
}

void ActivityMnager::RequestFinished(const HttpResult& result) {
    // A failed request goes back to None, and the next poll asks again. A reply counts as Done
    // even when it turns out unreadable below, so it is not asked for again.
    UpdateType = result.IsSuccess() ? VersionCheck::Done : VersionCheck::None;
    if (!result.IsSuccess() || !result.response) return;
    Super::HideNetWaiting();
    const auto version = TryFromJson<VersionData>(result.response->body);
    if (!version || version->ClientVer.empty()) return Log::Error("Version.json 无法读取");
    GameLog::LogGreen(fmt::format("最新版本号:{}   项目内部版本号：{}", version->ClientVer, Device::AppVersion()));
    CanUpdate = version->ClientVer != Device::AppVersion();
}

}  // namespace Tolva
