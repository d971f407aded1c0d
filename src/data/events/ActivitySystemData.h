// The schedule of timed events, and the rules for when each is open.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/tables/DataTable.h"
#include "engine/base/DateTime.h"

namespace Tolva {

namespace ActivityId {
constexpr int BattlePass = 2;
constexpr int DailyMissions = 4;
constexpr int Team = 6;
constexpr int Collect = 7;
constexpr int WinStreak = 8;
constexpr int UpdateNotice = 9;
}  // namespace ActivityId

struct ActivitySystemData {
    static constexpr int Closed = 0, Open = 1, Repeating = 2, FixedWindow = 3;

    int ID = 0;
    std::string Name;
    int LeftRight = 0, SortID = 0;  // Where its icon stands on the home screen.
    int OpenState = Closed;
    int OpenLevel = 0;
    DateTime StartTime;
    int LoopOpenTime = 0, LoopStopTime = 0;  // Days open, then days closed.
    DateTime OpenTime, EndTime, RealEndTime;
    std::string Params;

    // The start of the open stretch that `now` lies in, or else of the next; nothing for a row without a period.
    std::optional<DateTime> PeriodStart(DateTime now) const;

    void Read(const RowReader& column);
};

namespace Global {

extern DataTable<ActivitySystemData> ActivitySystemDataDict;
void GetActivitySystemConfigDict(std::string_view jsonStr);
const DataTable<ActivitySystemData>& GetActivitySystemDataDict();
RowPtr<ActivitySystemData> GetActivitySystemDataDict(int EventID);

// Whether the event is open for the player now. One without a row is closed.
bool CheckEventRealOpen(int EventID);
// A plainer rule, which knows no start time and takes a repeating event to be open from OpenTime to EndTime.
bool CheckEventOpen(int EventID);
RowList<ActivitySystemData> GetOpenActivityLists();

}  // namespace Global
}  // namespace Tolva
