/*
 * Holds the event schedule and decides from a row, the player's level and the UTC time whether an
 * event is open. Both checks first go through ReachedEvent, then apply their own rule for the
 * row's OpenState. The table has to be loaded before, since an event without a row counts as
 * closed.
 */
#include "data/events/ActivitySystemData.h"

#include "core/time/GameClock.h"
#include "data/player/RoleData.h"
#include "engine/base/Shutdown.h"

namespace Tolva {

DataTable<ActivitySystemData> Global::ActivitySystemDataDict;

namespace {

const ResetAtShutdown reset{Global::ActivitySystemDataDict};

// The event's row, once the player has the story level for it.
RowPtr<ActivitySystemData> ReachedEvent(int id) {
    const auto row = Global::ActivitySystemDataDict.Find(id);
    // HasPlayer is tested before Player is used, so without a player no event counts as reached.
    return row && HasPlayer() && Player().CurNumber >= row->OpenLevel ? row : nullptr;
}

}  // namespace

std::optional<DateTime> ActivitySystemData::PeriodStart(DateTime now) const {
    const TimeSpan open = TimeSpan::FromDays(LoopOpenTime);
    const TimeSpan period = open + TimeSpan::FromDays(LoopStopTime);
    // Also keeps the division below from dividing by zero.
    if (period <= TimeSpan()) return std::nullopt;
    if (now < StartTime + open) return StartTime;
    // With 3 days open and 4 closed, day 2 gives day 0. Day 5 gives (5 - 3) / 7 + 1 = 1 period, so
    // day 7, and day 10 gives 2 periods, so day 14.
    const int64_t stretchesEnded = (now - StartTime - open).Ticks() / period.Ticks() + 1;
    return StartTime + TimeSpan(stretchesEnded * period.Ticks());
}

void ActivitySystemData::Read(const RowReader& column) {
    READ_COLUMNS(ID, Name, LeftRight, SortID, OpenState, OpenLevel, StartTime, LoopOpenTime, LoopStopTime, OpenTime,
                 EndTime, RealEndTime, Params);
}

namespace Global {

void GetActivitySystemConfigDict(std::string_view jsonStr) {
    ActivitySystemDataDict.Load(jsonStr);
}

const DataTable<ActivitySystemData>& GetActivitySystemDataDict() {
    return ActivitySystemDataDict;
}

RowPtr<ActivitySystemData> GetActivitySystemDataDict(int EventID) {
    return ActivitySystemDataDict.Find(EventID);
}

bool CheckEventRealOpen(int EventID) {
    const auto row = ReachedEvent(EventID);
    const DateTime now = GetCurUTCTime();
    if (!row || row->StartTime > now) return false;
    switch (row->OpenState) {
    case ActivitySystemData::Open: return true;
    case ActivitySystemData::Repeating: {
        const auto start = row->PeriodStart(now);
        // In the closed days PeriodStart returns a start still to come, which makes this false.
        return start && *start <= now;
    }
    case ActivitySystemData::FixedWindow: return row->OpenTime <= now && now <= row->RealEndTime;
    default: return false;
    }
}

bool CheckEventOpen(int EventID) {
    const auto row = ReachedEvent(EventID);
    if (!row) return false;
    const DateTime now = GetCurUTCTime();
    // A FixedWindow event is closed by this rule, whatever its times.
    return row->OpenState == ActivitySystemData::Open ||
           (row->OpenState == ActivitySystemData::Repeating && row->OpenTime <= now && now <= row->EndTime);
}

RowList<ActivitySystemData> GetOpenActivityLists() {
    return ActivitySystemDataDict.Where([](const ActivitySystemData& row) { return CheckEventRealOpen(row.ID); });
}

}  // namespace Global
}  // namespace Tolva
