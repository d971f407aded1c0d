/*
 * Game time is the system's universal time moved by the two stored offsets and then by the
 * edition's fixed zone offset.
 */
#include "core/time/GameClock.h"

#include "core/Global.h"
#include "engine/base/Clock.h"
#include "engine/storage/Preferences.h"

namespace Tolva::Global {

DateTime GetCurUTCTime() {
    const DateTime now = Clock::UtcNow().AddDays(Preferences::GetInt(NextDayKey));
    return GetCurUTCTime(now.AddHours(Preferences::GetFloat(NextHoursKey)));
}

DateTime GetCurUTCTime(DateTime time) {
    // Neither zone has daylight saving time, so fixed hours hold all year.
    constexpr int ChinaHours = 8, JapanHours = 9;
    switch (appLanguages) {
    case AppLanguages::CN: return time.AddHours(ChinaHours);
    case AppLanguages::JP: return time.AddHours(JapanHours);
    default: return time;
    }
}

}  // namespace Tolva::Global
