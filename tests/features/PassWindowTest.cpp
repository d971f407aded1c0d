// The battle pass window: points become levels when it opens, both tracks pay once, and a new month starts it anew.
#include "core/text/Languages.h"
#include "core/time/Dates.h"
#include "core/time/GameClock.h"
#include "features/events/ActivityMnager.h"
#include "features/pass/ZhanLingItem.h"
#include "features/pass/ZhanLingWindow.h"
#include "game/controller/EventRouter.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

class PassWindowTest : public RoadTest {
protected:
    ActivityMnager& Events() { return *ActivityMnager::Current(); }
    ZhanLingData& Pass() { return *Events().zhanLingData; }
    // The help page comes with the first opening only.
    void OpenPass() {
        Do({"tap GameMainUI.ZhanLingBtn", "wait 0.5"});
        if (FindOpen("HelpUIWindow")) Do({"tap HelpUIWindow.RightBtn", "tap HelpUIWindow.NextBtn", "wait 0.3"});
        ASSERT_TRUE(FindOpen<ZhanLingWindow>());
    }
    void ClosePass() { Do({"tap ZhanLingWindow.CloseBtn", "wait 0.3"}); }
    // The mark that the first track of a level's row shows.
    std::string FirstTrackMark(int level) {
        const auto rows = FindOpen<ZhanLingWindow>()->GetNode().GetComponentsInChildren<ZhanLingItem>();
        const Node& row = rows.at(level - 1)->GetNode();
        for (const char* mark : {"LeftLuckObj", "LeftOnClickObj", "LeftFinishObj"}) {
            if (row.Find(mark)->IsActiveSelf()) return mark;
        }
        return "";
    }
    void TakeGoods() {
        Do("wait 1");
        if (FindOpen("GetGoodsWindow")) Do({"tap GetGoodsWindow.CloseBtn", "wait 0.5"});
    }
};

TEST_F(PassWindowTest, PointsBecomeLevelsAtOpeningAndTheBarFillsThroughTheLevelsGained) {
    Home(9);
    ASSERT_TRUE(Events().GetZhanLingState());
    Pass().Level = 1;
    Pass().LastLevel = 1;
    // Levels 1 to 5 need one point each.
    Pass().Progress = 4;
    OpenPass();
    EXPECT_EQ(Pass().Level, 5);
    EXPECT_EQ(Pass().Progress, 0);
    EXPECT_EQ(Pass().LastLevel, 5) << "the gained levels animate only once";
    Do("wait 2");
    EXPECT_EQ(TextOf("ZhanLingWindow.levelLabel"), "6") << "the level being worked toward";
    EXPECT_EQ(TextOf("ZhanLingWindow.levelProgressLabel"), "0/1");
    for (const ZhanLingItemData& item : Pass().lists) {
        const int expected = item.ID <= 5 ? PassReward::Claimable : PassReward::NotReached;
        EXPECT_EQ(item.comtype, expected) << "level " << item.ID;
        EXPECT_EQ(item.viptype, expected) << "level " << item.ID;
    }
    Shot("pass-window");
}

TEST_F(PassWindowTest, BothTracksPayOnceAndTheClaimsOutliveTheRecordInMemory) {
    Home(9);
    ASSERT_TRUE(Events().GetZhanLingState());
    Pass().Progress = 1;
    OpenPass();
    ASSERT_EQ(Pass().lists.at(0).comtype, PassReward::Claimable);
    const int64_t gold = Player().Gold;
    Do("tap ZhanLingWindow.LeftOnClickBtn");  // Level 1, first track: 50 gold.
    TakeGoods();
    EXPECT_EQ(Player().Gold, gold + 50);
    EXPECT_EQ(Pass().lists[0].comtype, PassReward::Claimed);
    Do("tap ZhanLingWindow.LeftOnClickBtn");
    TakeGoods();
    EXPECT_EQ(Player().Gold, gold + 50) << "a claimed reward does not pay again";
    Do({"tap OnClickWindow.MaskBtn", "wait 0.2"});
    Do("tap ZhanLingWindow.RightOnClickBtn");
    TakeGoods();
    EXPECT_EQ(Pass().lists[0].viptype, PassReward::Claimed) << "the second track is open to every player";

    Events().zhanLingData.reset();
    Events().RefreshZhanLingData();
    EXPECT_EQ(Pass().lists[0].comtype, PassReward::Claimed) << "read back from the device";
    EXPECT_EQ(Pass().lists[0].viptype, PassReward::Claimed);
}

TEST_F(PassWindowTest, ARewardThatCannotBeClaimedNowExplainsItselfInATooltip) {
    Home(9);
    ASSERT_TRUE(Events().GetZhanLingState());
    Pass().Progress = 1;
    OpenPass();
    // Gives the text of a text bubble; the bubble lies above or below the row by the half of the screen it is in.
    const auto tip = [this](std::string_view tap, std::string_view side, std::string_view kind) {
        Do({fmt::format("tap ZhanLingWindow.{}", tap), "wait 0.2"});
        const auto shown = [&](std::string_view half) {
            return IsShown(fmt::format("OnClickWindow.{}{}{}", side, half, kind));
        };
        EXPECT_TRUE(shown("Up") || shown("Down")) << tap;
        std::string text;
        if (kind == "Obj") text = TextOf(fmt::format("OnClickWindow.{}{}Label", side, shown("Up") ? "Up" : "Down"));
        Do({"tap OnClickWindow.MaskBtn", "wait 0.2"});
        return text;
    };
    // Levels 1 and 2 are reached. Level 3 pays goods on the first track, level 5 a chest on each.
    EXPECT_EQ(tip("LeftOnClickBtn[2]", "Left", "Obj"), Global::GetLanguagesStr(6264));
    tip("LeftOnClickBtn[4]", "Left", "GoodObj");
    tip("RightOnClickBtn[4]", "Right", "GoodObj");
    Do("tap ZhanLingWindow.LeftOnClickBtn");
    TakeGoods();
    EXPECT_EQ(tip("LeftOnClickBtn", "Left", "Obj"), Global::GetLanguagesStr(6263)) << "claimed";
    EXPECT_EQ(Pass().lists[0].comtype, PassReward::Claimed);
}

// The window stays open over the month's end: it shows the new month, whose rewards it pays.
TEST_F(PassWindowTest, ANewMonthStartsThePassAnewUnderTheOpenWindowAndTheCountdownMovesOnToTheNextMonth) {
    Home(9);
    // Two seconds before the month ends.
    const TimeSpan left = Global::GetNextMonthFirstData() - Global::GetCurUTCTime();
    Do(fmt::format("clock {}", left.Ticks() / TimeSpan::TicksPerSecond - 2));
    ASSERT_TRUE(Events().GetZhanLingState());
    Pass().Level = 4;
    for (ZhanLingItemData& item : Pass().lists) {
        if (item.ID <= 4) item.comtype = item.viptype = PassReward::Claimable;
    }
    Pass().lists[0].comtype = PassReward::Claimed;
    OpenPass();
    EXPECT_THAT(TextOf("ZhanLingWindow.TimeLabel"), testing::StartsWith("00M:0"));
    ASSERT_EQ(FirstTrackMark(1), "LeftFinishObj") << "claimed this month";
    ASSERT_EQ(FirstTrackMark(3), "LeftOnClickObj") << "reached this month";
    Do("wait 3.5");
    EXPECT_THAT(TextOf("ZhanLingWindow.TimeLabel"), testing::StartsWith("2")) << "counting to the following month";
    EXPECT_EQ(Pass().Level, 1);
    EXPECT_EQ(Pass().lists[3].comtype, PassReward::NotReached);

    // What the window shows is the new month: level 1 claimable again, level 3 out of reach, the bar at the start.
    EXPECT_EQ(FirstTrackMark(1), "LeftOnClickObj");
    EXPECT_EQ(FirstTrackMark(3), "LeftLuckObj");
    EXPECT_EQ(TextOf("ZhanLingWindow.levelLabel"), "2");
    EXPECT_EQ(TextOf("ZhanLingWindow.levelProgressLabel"), "0/1");
    Do({"tap ZhanLingWindow.LeftOnClickBtn[2]", "wait 0.2"});
    EXPECT_TRUE(FindOpen("OnClickWindow")) << "level 3 explains that it is not reached yet";
    Do({"tap OnClickWindow.MaskBtn", "wait 0.2"});
    const int64_t gold = Player().Gold;
    Do("tap ZhanLingWindow.LeftOnClickBtn");
    TakeGoods();
    EXPECT_EQ(Player().Gold, gold + 50) << "the first level pays again";
    EXPECT_EQ(Pass().lists[0].comtype, PassReward::Claimed);
    EXPECT_EQ(FirstTrackMark(1), "LeftFinishObj");
    Shot("pass-new-month");
}

}  // namespace
}  // namespace Tolva
