// The event manager's collect event, and what a victory adds to the daily missions.
#include "core/GameLog.h"
#include "core/time/GameClock.h"
#include "data/levels/GMatchItemData.h"
#include "features/events/ActivityMnager.h"
#include "features/events/EventStore.h"

namespace Tolva {
namespace {

constexpr int Plane = 20000, RowRocket = 20001, ColumnRocket = 20002, Tnt = 20003, ColourBall = 20004;

// Regroups pieces counted by board item into counts by mission kind. With two of 20001 and one of
// 20002 removed, Rockets gets 3. Items without a row, or of a category other than NORMAL, add
// nothing to PlainPieces.
OrderedMap<int, int> SumByMissionKind(const OrderedMap<int, int>& removed) {
    const auto count = [&](int item) { return removed.contains(item) ? removed.at(item) : 0; };
    int plain = 0;
    for (const auto& [item, pieces] : removed) {
        const auto kind = Global::GetGMatchItemData(item);
        if (kind && kind->Category() == MatchType::NORMAL) plain += pieces;
    }
    return {{MissionKind::PlainPieces, plain},
            {MissionKind::Tnt, count(Tnt)},
            {MissionKind::Rockets, count(RowRocket) + count(ColumnRocket)},
            {MissionKind::Planes, count(Plane)},
            {MissionKind::ColourBalls, count(ColourBall)}};
}

}  // namespace

bool ActivityMnager::GetActivityCollectState() {
    if (!Global::CheckEventRealOpen(ActivityId::Collect)) return false;
    if (!activityCollectData) RefreshActivityCollectData();
    return true;
}

void ActivityMnager::RefreshActivityCollectData() {
    const auto event = Global::GetActivitySystemDataDict(ActivityId::Collect);
    // The start of the running period identifies the record, so it must come out the same at each
    // poll within one period. The event's own start stands in when PeriodStart gives nothing.
    const ActivityCollectData fresh{.StartTime =
                                        event->PeriodStart(Global::GetCurUTCTime()).value_or(event->StartTime)};
    bool changed = false;
    if (!activityCollectData) {
        // A stored record wins over a fresh one here, but still has to pass the period test below,
        // which drops progress from an earlier period.
        activityCollectData = LoadEventRecord<ActivityCollectData>().value_or(fresh);
        changed = true;
    }
    ActivityCollectData& collect = *activityCollectData;
    if (collect.StartTime != fresh.StartTime) {
        GameLog::LogYellow("刷新收集活动数据");
        collect = fresh;
        changed = true;
    }

    // A poll writes the record only when it changed it, and at every poll once the chain is finished.
    collectMissionData = Global::GetActivityCollectMissionData(collect.CurMissionID);
    // Having no row for the current mission is how the end of the chain is recognised.
    if (!collectMissionData) {
        collect.CurTarget = ActivityCollectData::Finished;
        changed = true;
    } else if (collect.CurTarget == ActivityCollectData::Unassigned) {
        // A fresh record starts Unassigned and gets its target from the mission row here, with
        // both counts at zero.
        collect.CurTarget = collectMissionData->Target;
        collect.CollectTargetCount = collect.NewCollectTargetCount = 0;
        changed = true;
    }
    if (changed) SaveEventRecord(activityCollectData);
}

int ActivityMnager::GetCollectId() {
    if (!GetActivityCollectState() || !activityCollectData ||
        activityCollectData->CurTarget == ActivityCollectData::Finished) {
        return 0;
    }
    // The row can be read because a target other than Finished goes with a loaded row: the refresh
    // and ToSetCollectTargetCount both set Finished when the lookup finds none.
    return collectMissionData->Target;
}

void ActivityMnager::ToCollectProgress(const OrderedMap<int, int>& dict) {
    if (GetActivityCollectState() && activityCollectData && dict.contains(activityCollectData->CurTarget)) {
        // Pieces wait in the pending count until ToSetCollectTargetCount moves them over; pieces
        // of other items are not kept for later missions.
        activityCollectData->NewCollectTargetCount += dict.at(activityCollectData->CurTarget);
        SaveEventRecord(activityCollectData);
    }
    if (!CheckDailyMission()) return;
    for (const auto& [kind, count] : SumByMissionKind(dict)) ToGetMissionProgress(kind, count);
}

void ActivityMnager::ToSetCollectTargetCount(int count) {
    if (!activityCollectData) return;
    ActivityCollectData& collect = *activityCollectData;
    // The finish test below is for equality, so the caller must pass no more than are missing.
    // With 15 of 20 counted and 8 pending, a call with 5 finishes the mission and leaves 3
    // pending.
    collect.CollectTargetCount += count;
    collect.NewCollectTargetCount -= count;
    if (collectMissionData && collect.CollectTargetCount == collectMissionData->TargetNumber) {
        collect.CollectTargetCount = 0;
        // The next mission is the next id, so the ids must run without a gap: the first one
        // missing ends the chain.
        collectMissionData = Global::GetActivityCollectMissionData(++collect.CurMissionID);
        if (!collectMissionData) {
            collect.CurTarget = ActivityCollectData::Finished;
        } else if (collectMissionData->Target != collect.CurTarget) {
            collect.CurTarget = collectMissionData->Target;
            // Pending pieces carry over only while the next mission asks for the same item; for
            // another item they would be counted as the wrong pieces.
            collect.NewCollectTargetCount = 0;
        }
    }
    SaveEventRecord(activityCollectData);
}

}  // namespace Tolva
