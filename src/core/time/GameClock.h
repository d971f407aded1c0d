// The clock of every game rule: universal time in the edition's home zone, plus the testers' offsets.
#pragma once

#include <string_view>

#include "engine/base/DateTime.h"

namespace Tolva {

// Preferences that move the game clock ahead: whole days (an integer) and hours (a float).
inline constexpr std::string_view NextDayKey = "NextDay";
inline constexpr std::string_view NextHoursKey = "NextHours";

namespace Global {

DateTime GetCurUTCTime();
// A universal time in the edition's zone, without the testers' offsets.
DateTime GetCurUTCTime(DateTime time);

}  // namespace Global
}  // namespace Tolva
