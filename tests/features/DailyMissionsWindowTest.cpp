// The daily missions window: finished missions first and claimed ones last, the chests, claim-all and the new day.
#include "core/time/GameClock.h"
#include "data/events/EventTables.h"
#include "engine/storage/Preferences.h"
#include "features/daily/DailyMisWindow.h"
#include "features/events/ActivityMnager.h"
#include "game/controller/EventRouter.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

// Plays the window by scripted taps while progress is reported straight to the ActivityMnager, so
// a test needs no real clears. Each test starts at Home(9), which must come before the manager is
// used, and those that read dailyMissionData first assert CheckDailyMission. Taps change the
// claims in that data; the tests then compare it with the row order, labels and visible controls.
// Claims of missions and of chests land in one list, GetRewardMission, but only missions raise the
// MissionsClaimed count.
constexpr int ClearOne = 1, ClearFour = 2, SpendGold = 10;

class DailyMissionsWindowTest : public RoadTest {
protected:
    ActivityMnager& Events() { return *ActivityMnager::Current(); }
    // The help page comes with the first opening only, so it is tapped away just when present. A
    // failed ASSERT here leaves this helper, not the test that called it.
    void OpenDaily() {
        Do({"tap GameMainUI.DailyMisBtn", "wait 0.5"});
        if (FindOpen("HelpUIWindow")) Do({"tap HelpUIWindow.NextBtn", "wait 0.3"});
        ASSERT_TRUE(FindOpen<DailyMisWindow>());
        Do("wait 1");
    }
    void TakeGoods() {
        Do("wait 1");
        if (FindOpen("GetGoodsWindow")) Do({"tap GetGoodsWindow.CloseBtn", "wait 0.5"});
    }
    std::vector<int> Shown() { return FindOpen<DailyMisWindow>()->ShownMissions(); }
    void CloseTip() {
        ASSERT_TRUE(FindOpen("OnClickWindow"));
        Do({"tap OnClickWindow.MaskBtn", "wait 0.2"});
    }
};

TEST_F(DailyMissionsWindowTest, AFinishedMissionComesFirstAndOnceClaimedDropsToTheBottom) {
    Home(9);
    ASSERT_TRUE(Events().CheckDailyMission());
    // One report of 7 levels finishes both level missions, the one that asks for 1 and the one
    // that asks for 4.
    Events().ToGetMissionProgress(MissionKind::LevelsCleared, 7);
    OpenDaily();
    const auto missions = Global::GetdailyMissionDataLists(false);
    ASSERT_EQ(Shown().size(), missions.size());
    EXPECT_THAT(Shown(), testing::ElementsAre(ClearOne, ClearFour, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
    EXPECT_EQ(TextOf("DailyMisWindow.ProgressSliderLabel"), "[7/1]") << "the counter is shown as it is";

    const int64_t gold = Player().Gold;
    Do("tap DailyMisWindow.GetBtn");
    TakeGoods();
    EXPECT_EQ(Player().Gold, gold + 30);
    // Mission 2 is still finished and unclaimed, so it moves up to first; 1 drops behind even the
    // unfinished ones.
    EXPECT_EQ(Shown().front(), ClearFour);
    EXPECT_EQ(Shown().back(), ClearOne);
    EXPECT_EQ(TextOf("DailyMisWindow.CollectValueLabel"), "1");
}

TEST_F(DailyMissionsWindowTest, ClaimAllTakesEveryFinishedMissionButNoChest) {
    Home(9);
    ASSERT_TRUE(Events().CheckDailyMission());
    OpenDaily();
    Do("tap DailyMisWindow.OneGetBtn");
    Do("wait 0.5");
    EXPECT_FALSE(FindOpen("GetGoodsWindow")) << "nothing to claim raises nothing";

    Events().ToGetMissionProgress(MissionKind::LevelsCleared, 4);
    Events().ToGetMissionProgress(MissionKind::GoldSpent, 300);
    Events().ToGetMissionProgress(MissionKind::MissionsClaimed, 0);
    // Bound before the tap and read after it, so the claim must update this same object.
    const DailyPlayMissionData& daily = *Events().dailyMissionData;
    Do("tap DailyMisWindow.OneGetBtn");
    EXPECT_TRUE(daily.IsClaimed(ClearOne) && daily.IsClaimed(ClearFour) && daily.IsClaimed(SpendGold));
    EXPECT_EQ(daily.GetRewardMission.size(), 3u) << "the chests are not part of claim-all";
    TakeGoods();
}

TEST_F(DailyMissionsWindowTest, TheChestsPayOnceTheirCountIsReachedAndTheNextDayResetsAll) {
    Home(9);
    ASSERT_TRUE(Events().CheckDailyMission());
    OpenDaily();
    Do("tap DailyMisWindow.OneRewardBtn");
    EXPECT_FALSE(Events().dailyMissionData->IsClaimed(DailyMissionData::SmallChest)) << "not reached";
    EXPECT_TRUE(IsShown("DailyMisWindow.OneNoneObj"));
    // Which of the two bubbles opens is left to the window, so either one passes.
    EXPECT_TRUE(IsShown("OnClickWindow.LeftUpGoodObj") || IsShown("OnClickWindow.LeftDownGoodObj"))
        << "the chest shows what it holds instead";
    CloseTip();

    // Every mission that a player can finish alone.
    for (const int kind : {1, 2, 3, 4, 5, 8, 9, 10, 11}) Events().ToGetMissionProgress(kind, 1000);
    Do("tap DailyMisWindow.OneGetBtn");
    TakeGoods();
    // Taken before the chest is opened, to show below that opening it leaves the count alone.
    const int claimed = Events().GetMissionProgress(MissionKind::MissionsClaimed);
    EXPECT_GE(claimed, Global::GetDailyMissionData(DailyMissionData::LargeChest)->MissionTarget)
        << "the larger chest is in reach without the guild's missions";
    EXPECT_TRUE(IsShown("DailyMisWindow.TwoCanGetObj"));

    Do("tap DailyMisWindow.TwoRewardBtn");
    TakeGoods();
    EXPECT_TRUE(Events().dailyMissionData->IsClaimed(DailyMissionData::LargeChest));
    EXPECT_TRUE(IsShown("DailyMisWindow.TwoLuckObj"));
    EXPECT_EQ(Events().GetMissionProgress(MissionKind::MissionsClaimed), claimed) << "a chest is no mission";
    // A second tap must add no second entry; it opens the tip instead, which CloseTip asserts.
    Do("tap DailyMisWindow.TwoRewardBtn");
    EXPECT_EQ(std::ranges::count(Events().dailyMissionData->GetRewardMission, DailyMissionData::LargeChest), 1);
    CloseTip();

    // 86400 seconds is a full day, so the date changes whatever hour the test started at.
    Do({"tap DailyMisWindow.CloseBtn", "clock 86400", "wait 1.5"});
    OpenDaily();
    EXPECT_TRUE(Events().dailyMissionData->GetRewardMission.empty());
    EXPECT_TRUE(IsShown("DailyMisWindow.TwoNoneObj"));
    EXPECT_EQ(TextOf("DailyMisWindow.CollectValueLabel"), "0");
}

// Left open over midnight, the window shows the new day: no mission is finished yet and the chest bar is empty.
TEST_F(DailyMissionsWindowTest, AWindowLeftOpenOverMidnightShowsTheNewDayFromItsStart) {
    Home(9);
    ASSERT_TRUE(Events().CheckDailyMission());
    for (const int kind : {1, 2, 3, 4}) Events().ToGetMissionProgress(kind, 1000);  // Five missions.
    OpenDaily();
    Do("tap DailyMisWindow.OneGetBtn");
    TakeGoods();
    // One more finished mission waits to be claimed, and the bar has risen to today's claims.
    Events().ToGetMissionProgress(MissionKind::StaminaRequests, 1);
    // The report is made on the manager, so the window is refreshed by hand; the wait gives the
    // bar time to rise.
    Zone().events.dailyMisWindow->RefreshWindow();
    Do("wait 3");
    const auto bar = [] { return FindControl("DailyMisWindow.MissionCountSlider")->GetComponent<ProgressBar>(); };
    // Both must hold before midnight, or the checks after it would pass without a change.
    ASSERT_GT(bar()->GetValue(), 0.5f);
    ASSERT_TRUE(IsShown("DailyMisWindow.GetBtn"));
    Shot("daily-before-midnight");

    const DateTime now = Global::GetCurUTCTime();
    // Moves the clock to 23:59:59 UTC, so that the open window lives through midnight in the next
    // wait. At 21:15:40 this is 2 * 3600 + 44 * 60 + 19 = 9859 seconds.
    Do(fmt::format("clock {}", (23 - now.Hour()) * 3600 + (59 - now.Minute()) * 60 + (59 - now.Second())));
    Do("wait 2");
    ASSERT_TRUE(Events().dailyMissionData->GetRewardMission.empty()) << "the new day has begun";
    EXPECT_EQ(TextOf("DailyMisWindow.CollectValueLabel"), "0");
    EXPECT_EQ(bar()->GetValue(), 0.f) << "the bar starts from the new day's count";
    EXPECT_FALSE(IsShown("DailyMisWindow.GetBtn")) << "no mission is finished on the new day";
    EXPECT_TRUE(IsShown("DailyMisWindow.OneNoneObj"));
    Shot("daily-after-midnight");
}

TEST_F(DailyMissionsWindowTest, ARowsRewardIconShowsTheGoodsWithItsCount) {
    Home(9);
    OpenDaily();
    Do("tap DailyMisWindow.LeftGoodBtn");  // The first mission pays 30 gold.
    const char* bubble = IsShown("OnClickWindow.LeftUpGoodObj") ? "LeftUp" : "LeftDown";
    EXPECT_EQ(TextOf(fmt::format("OnClickWindow.{}GoodObjLists", bubble)), "X30");
    Shot("daily-tooltip");
    CloseTip();
}

TEST_F(DailyMissionsWindowTest, AJumpClosesTheWindowOnTheWayToTheShop) {
    Home(9);
    OpenDaily();
    Shot("daily-window");
    // The event is raised directly, so the test does not depend on which row offers the jump.
    Zone().events.dailyMisWindow->Raise(DailyMisEvent::Jump, {.IDType = DailyMissionData::JumpToShop});
    Do("wait 0.5");
    EXPECT_FALSE(FindOpen<DailyMisWindow>());
    // The default is 1, so a 0 proves that the value was stored.
    EXPECT_EQ(Preferences::GetInt("Help_dailyMission", 1), 0) << "the help page came once";
}

}  // namespace
}  // namespace Tolva
