/*
 * Checks what time does to a player: the shop counters that a new day or month clears, the seconds
 * left on buffs, and the end of the month state. The tests set past or future times around
 * Start(), call RefreshRoleData or RefreshMonthData, and read the record again. Both work from the
 * current time, so results depend on the fixture's calendar clock.
 */
#include "core/Global.h"
#include "core/time/GameClock.h"
#include "data/player/Flags.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Shop.h"
#include "engine/base/Clock.h"
#include "engine/storage/Preferences.h"
#include "tests/data/DataTest.h"

namespace Tolva {
namespace {

using namespace StorageManager;

class RefreshTest : public DataTest {
protected:
    // Counters of a daily row (2), a monthly row (3), a row the table lacks (9) and a plain one (1).
    void CountPurchases(DateTime lastLogin) {
        player().LoginTime = lastLogin.ToString();
        player().ToBuyShopId = {{.ShopId = 9, .ShopCount = 1},
                                {.ShopId = 9, .ShopCount = 1},
                                {.ShopId = 2, .ShopCount = 1},
                                {.ShopId = 3, .ShopCount = 1},
                                {.ShopId = 1, .ShopCount = 1}};
    }
    std::vector<std::pair<int, int>> Counters() {
        std::vector<std::pair<int, int>> counters;
        for (const ToBuyShopData& counter : player().ToBuyShopId)
            counters.emplace_back(counter.ShopId, counter.ShopCount);
        return counters;
    }
};

TEST_F(RefreshTest, TheGameClockAddsTheTestersOffsetsAndTheEditionsZone) {
    Preferences::SetInt(NextDayKey, 2);
    Preferences::SetFloat(NextHoursKey, 1.5f);
    Global::appLanguages = AppLanguages::JP;
    // Two days and 1.5 hours come from the offsets, and the JP edition adds nine hours, which
    // makes 10.5. EN adds none.
    EXPECT_EQ(Global::GetCurUTCTime(), Start().AddDays(2).AddHours(10.5));
    Global::appLanguages = AppLanguages::EN;
    EXPECT_EQ(Global::GetCurUTCTime(), Start().AddDays(2).AddHours(1.5));
}

TEST_F(RefreshTest, ANewDayResetsDailyRowsAndANewMonthMonthlyOnes) {
    using testing::ElementsAre;
    using testing::Pair;
    struct Case {
        DateTime lastLogin;
        int daily, monthly;
    };
    // Eleven hours back is 01:00 on the same day, so even the unknown rows 9 stay.
    CountPurchases(Start().AddHours(-11));
    RefreshRoleData();
    EXPECT_EQ(Counters().size(), 5u);  // The same day changes no counter.
    EXPECT_EQ(player().LoginTime, Start().ToString());

    // One day back clears the daily row only. The last evening of 2029 also crosses a month. The
    // third date has the same day and month number but another year, so the year must be compared
    // too.
    for (const Case c : {Case{Start().AddDays(-1), 0, 1}, Case{DateTime(2029, 12, 31, 23, 0, 0), 0, 0},
                         Case{DateTime(2029, 1, 7, 12, 0, 0), 0, 0}}) {
        CountPurchases(c.lastLogin);
        RefreshRoleData();
        // Both counters of row 9 are gone. They stand next to each other, so removal that skips
        // the entry after an erased one would leave the second.
        EXPECT_THAT(Counters(), ElementsAre(Pair(2, c.daily), Pair(3, c.monthly), Pair(1, 1)))
            << c.lastLogin.ToString();
        EXPECT_EQ(player().LoginTime, Start().ToString());
    }

    // With no readable last login, both a new day and a new month are assumed.
    for (const std::string unreadable : {"", "yesterday"}) {
        CountPurchases(Start());
        player().LoginTime = unreadable;
        RefreshRoleData();
        EXPECT_THAT(Counters(), ElementsAre(Pair(2, 0), Pair(3, 0), Pair(1, 1))) << unreadable;
    }
}

TEST_F(RefreshTest, BuffsCountTheWholeSecondsLeft) {
    BuffData running, ended;
    running.SetEndTime(Start().AddSeconds(90));
    ended.SetEndTime(Start().AddSeconds(-10));
    player().BuffsList = {running, ended};
    // The half second leaves 89.5 and -10.5 s, and both are cut toward zero, to 89 and -10.
    Advance(TimeSpan::FromMilliseconds(500));
    RefreshRoleData();
    EXPECT_EQ(player().BuffsList[0].BuffStamp, 89);
    EXPECT_EQ(player().BuffsList[1].BuffStamp, -10);
}

TEST_F(RefreshTest, TheMonthStateEndsOnceNowLeavesItsWindow) {
    // The first call creates an inactive month state, and that alone is no reason to save.
    EXPECT_FALSE(RefreshMonthData());
    ASSERT_TRUE(player().MonthData);
    EXPECT_EQ(player().MonthData->IsActive, 0);
    EXPECT_EQ(LocalSaves(), 0);

    // Refers into the player's record, so it shows what RefreshMonthData changes.
    MonthData& month = *player().MonthData;
    month.IsActive = 1;
    month.SetStartTime(Start().AddDays(-1));
    month.SetEndTime(Start().AddDays(1));
    player().AddTiLiMax = 5;
    EXPECT_TRUE(RefreshMonthData());

    // A window that starts exactly now does not count as running, and neither does one that ends
    // now, as the last case shows. Ending it also takes away the extra stamina maximum and uploads
    // once.
    month.SetStartTime(Start());
    EXPECT_FALSE(RefreshMonthData());
    EXPECT_EQ(month.IsActive, 0);
    EXPECT_EQ(player().AddTiLiMax, 0);
    EXPECT_TRUE(Flag::IsSet(Flag::MonthEnd));
    EXPECT_EQ(Uploads(), 1);

    month.IsActive = 1;
    month.SetStartTime(Start().AddDays(-1));
    month.SetEndTime(Start());
    EXPECT_FALSE(RefreshMonthData());
}

}  // namespace
}  // namespace Tolva
