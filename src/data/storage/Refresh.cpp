/*
 * Brings the time-bound parts of the record up to the present UTC time: buff seconds, shop
 * counters and the month state. RefreshRoleData compares the stored LoginTime with now to detect a
 * new day or month, then overwrites it, so a second call on the same day resets nothing.
 */
#include <algorithm>
#include <climits>

#include "core/GameLog.h"
#include "core/time/GameClock.h"
#include "data/player/Flags.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Shop.h"
#include "engine/base/Log.h"

namespace Tolva::StorageManager {
namespace {

void ResetShopCounters(int limitType, DateTime now) {
    for (ToBuyShopData& counter : Player().ToBuyShopId) {
        if (Global::GetShopIdDataVO(counter.ShopId)->LimitType != limitType) continue;
        counter.ShopCount = 0;
        counter.SetUpdateTime(now);
    }
}

}  // namespace

void RefreshRoleData() {
    Log::Info("刷新玩家时间类数据");
    RoleData& player = Player();
    const DateTime now = Global::GetCurUTCTime();
    for (BuffData& buff : player.BuffsList) {
        // The clamp comes before the cast, since converting a double outside the range of int is
        // undefined. A buff that ended a minute ago gets -60.
        buff.BuffStamp =
            static_cast<int>(std::clamp<double>((buff.GetEndTime() - now).TotalSeconds(), INT_MIN, INT_MAX));
    }

    const DateTime lastLogin = DateTime::TryParse(player.LoginTime).value_or(DateTime());
    if (lastLogin.Date() != now.Date()) {
        Log::Info("刷新每日数据");
        // ResetShopCounters dereferences the shop row of each counter, so counters whose row is
        // gone must leave first. A new month is also a new date, so this has run before the
        // monthly reset as well.
        std::erase_if(player.ToBuyShopId, [](const auto& counter) { return !Global::GetShopIdDataVO(counter.ShopId); });
        ResetShopCounters(ShopLimit::Daily, now);
    }
    // The year is compared too, or a return after exactly twelve months would look like the same
    // month.
    if (lastLogin.Year() != now.Year() || lastLogin.Month() != now.Month()) {
        Log::Info("刷新每月数据");
        ResetShopCounters(ShopLimit::Monthly, now);
    }
    player.LoginTime = now.ToString();
}

bool RefreshMonthData() {
    std::optional<MonthData>& month = Player().MonthData;
    if (!month) {
        month.emplace();
        month->SetStartTime(DateTime::Epoch());
        month->SetEndTime(DateTime::Epoch());
    }
    if (month->IsActive != 1) return false;
    const DateTime now = Global::GetCurUTCTime();
    if (month->GetStartTime() < now && now < month->GetEndTime()) return true;

    GameLog::LogGreen("月卡结束  处理玩家数据");
    // With IsActive at 0 the next call returns early, so the closing steps run once.
    // SetRoleTiLiMax does not save, hence the save after it.
    month->IsActive = 0;
    Flag::Set(Flag::MonthEnd);
    SetRoleTiLiMax(0);
    SaveRoleData(true);
    return false;
}

}  // namespace Tolva::StorageManager
