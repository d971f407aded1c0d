/*
 * Turns a limit type into the closing second of its period and formats the time left from the
 * current UTC time, clamped at zero, as text.
 */
#include "features/shop/ShopCountdowns.h"

#include <algorithm>

#include "core/time/GameClock.h"
#include "core/time/TimeTexts.h"
#include "data/tables/Shop.h"

namespace Tolva::ShopCountdowns {
namespace {

constexpr int DaysInWeek = 7, Sunday = 0;

DateTime LastMoment(DateTime day) {
    return day.Date().AddHours(23).AddMinutes(59).AddSeconds(59);
}

}  // namespace

DateTime PeriodEnd(int limitType, DateTime now) {
    switch (limitType) {
    // Goes by way of the 1st, so month lengths do not matter: 31 January becomes 1 January, 1
    // February, then 31 January.
    case ShopLimit::Monthly: return LastMoment(now.Date().AddDays(1 - now.Day()).AddMonths(1).AddDays(-1));
    case ShopLimit::Daily: return LastMoment(now);
    // Days left to Sunday: Wednesday (3) gives (14 - 3) % 7 = 4, and Sunday gives 14 % 7 = 0.
    case ShopLimit::Weekly: return LastMoment(now.AddDays((2 * DaysInWeek - now.DayOfWeek() + Sunday) % DaysInWeek));
    default: return now;
    }
}

std::string GetEndTimeStr(int limitType) {
    return GetEndTimeStr(PeriodEnd(limitType, Global::GetCurUTCTime()));
}

std::string GetEndTimeStr(DateTime endTime) {
    return Global::GetTimeStr(std::max(endTime - Global::GetCurUTCTime(), TimeSpan{}));
}

}  // namespace Tolva::ShopCountdowns
