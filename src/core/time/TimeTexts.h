// The texts of timers and countdowns. They show a span's components, cut towards zero.
#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace Tolva::Global {

// The two largest units: "01D:02H", "10H:05M" or "00M:59S".
std::string GetTimeStr(TimeSpan t);
// "01:40"; whole hours are dropped.
std::string SecondToTimeSpan(int num);
// "25:1:1".
std::string SecondToTimeSpanHMS(int num);
TimeSpan SecondToTimeSpanTime(int num);
// "1:5"; whole hours are dropped.
std::string GetBuildTimeSecondsStr(int time);
std::string PrintTime(DateTime date);

}  // namespace Tolva::Global
