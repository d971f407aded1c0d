// The ends of the shop's limit periods, and the countdown texts to them. A countdown never reads below zero.
#pragma once

#include <string>

#include "engine/base/DateTime.h"

namespace Tolva::ShopCountdowns {

// 23:59:59 on the last day of the period of a ShopLimit (monthly, daily or weekly) that holds `now`. Weeks end on
// Sunday. Any other kind gives `now`.
DateTime PeriodEnd(int limitType, DateTime now);
// The time from now to the end of the period.
std::string GetEndTimeStr(int limitType);
std::string GetEndTimeStr(DateTime endTime);

}  // namespace Tolva::ShopCountdowns
