// Durations and month boundaries on the game clock, Unix time stamps, and the network's time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"

namespace Tolva::Global {

// Whole seconds from `dt` to game now.
int GetTimeDifferenceToInt(DateTime dt);
// For something of that duration begun at `dt`: the share done (at most 1) and the seconds left.
float BuildTimeComplete(int DurationInSeconds, DateTime dt);
int GetBuildTimeSecondsInt(int DurationInSeconds, DateTime dt);
std::string BuildTimeSeconds(int DurationInSeconds, DateTime dt);

// Keeps the time of day.
DateTime GetMonthFirstDate();
DateTime GetNextMonthFirstData();

// Seconds, and with the suffix 2 milliseconds. A given date counts as universal time.
int64_t GetTimeStamp();
int64_t GetTimeStamp2();
int64_t GetTimeStamp(DateTime dt);
int64_t GetTimeStamp2(DateTime dt);
// In the device's zone.
DateTime TimeStampToDataTime(int64_t Time);
DateTime TimeStampToDataTime2(int64_t Time);
DateTime ServerToClientTime(int64_t time);
DateTime TimeStampToUTCDataTime(std::string_view timeStr);
// `Num` seconds earlier, without the fraction of a second.
DateTime cutDateTime(DateTime dt, int Num);
// Whether both fall on the same day.
bool ComparisonDateTime(DateTime a, DateTime b);

// The game server's "date" header in the edition's zone. Stalls until it answers, and throws when it does not.
DateTime GetNetTime();
// Reads "Mon, 07 Jan 2030 12:00:00 GMT", whose day name must be the date's.
bool GMTStrParse(std::string_view gmtStr, DateTime& date);

}  // namespace Tolva::Global
