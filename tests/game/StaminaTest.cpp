// Stamina comes back with time, also while the game is away, and never beyond what goods gave.
#include "core/time/GameClock.h"
#include "game/controller/StaminaTimers.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

constexpr int Interval = 1200;  // Seconds for a point, from the system parameters.

class StaminaTest : public RoadTest {
protected:
    // Stamina as it was `seconds` ago, with the last point counted then.
    void Spent(int stamina, int seconds) {
        Player().TiLi = stamina;
        Player().SetLastReplyTime(Global::GetCurUTCTime() - TimeSpan::FromSeconds(seconds));
        Do("wait 1.1");
    }
};

TEST_F(StaminaTest, TimeAwayIsCreditedAndTheRestOfAnIntervalStillCounts) {
    Home(6);
    Spent(0, 2 * Interval + 100);
    EXPECT_EQ(Player().TiLi, 2);
    EXPECT_NEAR((Global::GetCurUTCTime() - Player().GetLastReplyTime()).TotalSeconds(), 100, 2);
    EXPECT_EQ(TextOf("MainTitleUI.TiLiTimeLabel"), "2/5");

    Spent(0, 7);
    EXPECT_EQ(Player().TiLi, 0);
    EXPECT_THAT(TextOf("MainTitleUI.TiLiTimeLabel"), testing::MatchesRegex("19:5[0-9]")) << "the wait for the next";

    Spent(4, 10 * Interval);
    EXPECT_EQ(Player().TiLi, 5) << "regeneration stops at the maximum";
}

TEST_F(StaminaTest, StaminaAboveTheMaximumIsKept) {
    Home(6);
    Spent(8, 3 * Interval);
    EXPECT_EQ(Player().TiLi, 8);
    Do({"clock 2400", "wait 1.1"});
    EXPECT_EQ(Player().TiLi, 8);
}

TEST_F(StaminaTest, UnlimitedStaminaShowsItsTimeAndMakesStartsFree) {
    Home(6);
    Player().BuffsList.push_back(BuffData{.ID = BuffId::UnlimitedStamina, .BuffStamp = 3909});
    Player().TiLi = 0;
    Do("wait 1.1");
    EXPECT_EQ(TextOf("MainTitleUI.TiLiLabel"), "M");
    EXPECT_THAT(TextOf("MainTitleUI.buffTimeLabel"), testing::MatchesRegex("01:05:0[0-9]"));
    StartLevel();
    EXPECT_EQ(Player().TiLi, 0) << "nothing was charged";
}

}  // namespace
}  // namespace Tolva
