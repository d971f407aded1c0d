// The timed events as a player meets them: the home's event icons on any date, real clears that fill the pass, the
// daily missions and the collect bar and keep the claims over a restart, and a win streak that brings its bombs.
#include "core/text/Languages.h"
#include "core/widgets/CommonItem.h"
#include "data/events/ActivitySystemData.h"
#include "data/events/EventTables.h"
#include "data/player/Flags.h"
#include "features/events/ActivityMnager.h"
#include "game/home/GameMainUI.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

constexpr int ClearOneLevel = 1;
constexpr int FirstBomb = 20000, LastBomb = 20005;

class EventsInPlayTest : public RoadTest {
protected:
    ActivityMnager& Events() { return *ActivityMnager::Current(); }
    int BombsOnBoard() {
        int bombs = 0;
        const Json board = Do("board");
        for (const Json& row : board["main"].Items()) {
            for (const Json& cell : row.Items()) bombs += cell.AsInt() >= FirstBomb && cell.AsInt() <= LastBomb;
        }
        return bombs;
    }
    void TakeGoods() {
        Do("wait 1");
        if (FindOpen("GetGoodsWindow")) Do({"tap GetGoodsWindow.CloseBtn", "wait 0.5"});
    }
    void Open(std::string_view button, std::string_view window) {
        Do({fmt::format("tap GameMainUI.{}", button), "wait 0.5"});
        // The help pages come with the first opening only.
        while (FindOpen("HelpUIWindow")) {
            Do(IsShown("HelpUIWindow.RightBtn") ? "tap HelpUIWindow.RightBtn" : "tap HelpUIWindow.NextBtn");
            Do("wait 0.3");
        }
        ASSERT_TRUE(FindOpen(window));
        Do("wait 1");
    }
};

class EventIconsTest : public EventsInPlayTest, public testing::WithParamInterface<DateTime> {
protected:
    EventIconsTest() { options.now = GetParam(); }
};

// Ten seconds before each month ends: the countdown runs in seconds and then moves on to the following month.
TEST_P(EventIconsTest, TheHomeShowsThePassWithItsRunningCountdownTheDailyMissionsAndTheCollectBar) {
    Home(9);
    EXPECT_TRUE(IsShown("GameMainUI.ZhanLingBtn"));
    EXPECT_TRUE(IsShown("GameMainUI.DailyMisBtn"));
    EXPECT_TRUE(IsShown("GameMainUI.ActivityCollectObj"));
    const std::string before = TextOf("GameMainUI.ZhanLingBtn/NumberLabel");
    EXPECT_THAT(before, testing::MatchesRegex("00M:0[0-9]S"));
    // Nothing of this month's pass is left to claim, so its icon has no red dot.
    ASSERT_TRUE(Events().GetZhanLingState());
    Events().zhanLingData->lists.at(0) = {.ID = 1, .comtype = PassReward::Claimed, .viptype = PassReward::Claimed};
    Zone().gameMainUI->RefreshActivityObj(false);
    EXPECT_FALSE(IsShown("GameMainUI.ZhanLingBtn/SelectObj"));
    Do("wait 2");
    EXPECT_NE(TextOf("GameMainUI.ZhanLingBtn/NumberLabel"), before) << "the countdown runs";
    Do("wait 10");
    EXPECT_THAT(TextOf("GameMainUI.ZhanLingBtn/NumberLabel"), testing::MatchesRegex("(2[789]|30)D:23H"))
        << "the next month's pass";
    EXPECT_TRUE(IsShown("GameMainUI.ZhanLingBtn/SelectObj")) << "whose first level is there to claim";
    EXPECT_TRUE(IsShown("GameMainUI.ZhanLingBtn"));
    EXPECT_TRUE(IsShown("GameMainUI.DailyMisBtn"));
    EXPECT_TRUE(IsShown("GameMainUI.ActivityCollectObj"));
}

INSTANTIATE_TEST_SUITE_P(MonthEnds, EventIconsTest,
                         testing::Values(DateTime{2030, 1, 31, 23, 59, 50}, DateTime{2031, 12, 31, 23, 59, 50},
                                         DateTime{2032, 2, 29, 23, 59, 50}),
                         [](const testing::TestParamInfo<DateTime>& info) {
                             return fmt::format("{}x{:02}", info.param.Year(), info.param.Month());
                         });

// Every event icon is an item that carries its event; the month icon marks once that the month state has ended.
TEST_F(EventsInPlayTest, EachEventIconCarriesItsEventAndTheMonthIconMarksTheMonthStatesEndOnce) {
    Home(25);
    const std::pair<std::string_view, int> icons[] = {{"ZhanLingBtn", ActivityId::BattlePass},
                                                      {"DailyMisBtn", ActivityId::DailyMissions},
                                                      {"TuanDuiBtn", ActivityId::Team}};
    for (const auto& [name, event] : icons) {
        const Ref<CommonItem> icon = FindControl(fmt::format("GameMainUI.{}", name))->GetComponent<CommonItem>();
        ASSERT_TRUE(icon) << name;
        EXPECT_EQ(icon->ID, event) << name;
    }
    EXPECT_FALSE(IsShown("GameMainUI.MonthBtn/SelectObj"));
    Flag::Set(Flag::MonthEnd);
    Open("ZhanLingBtn", "ZhanLingWindow");
    Do({"tap ZhanLingWindow.CloseBtn", "wait 0.5"});
    EXPECT_TRUE(IsShown("GameMainUI.MonthBtn/SelectObj")) << "the icons were rebuilt after the month state ended";
    EXPECT_FALSE(Flag::IsSet(Flag::MonthEnd));
    Open("DailyMisBtn", "DailyMisWindow");
    Do({"tap DailyMisWindow.CloseBtn", "wait 0.5"});
    EXPECT_FALSE(IsShown("GameMainUI.MonthBtn/SelectObj")) << "once";
}

TEST_F(EventsInPlayTest, ARealClearFillsThePassTheDailyMissionAndTheCollectBarAndTheClaimsOutliveARestart) {
    Home(9);
    ActivityMnager& events = Events();
    ASSERT_TRUE(events.GetZhanLingState() && events.CheckDailyMission() && events.GetActivityCollectState());
    const int points = events.zhanLingData->Progress;
    const int level = events.zhanLingData->Level;
    const std::string collected = TextOf("GameMainUI.CollectProgressLabel");

    StartLevel();
    ASSERT_EQ(Do("autoplay")["result"].AsString(), "won");
    Do({"until MatchGameClear 20", "wait 1", "tap MatchGameClear.CloseBtn", "wait 0.3"});
    ASSERT_TRUE(FindOpen("GameMainUI"));
    EXPECT_TRUE(IsShown("GameMainUI.MoveCollect")) << "the pieces of the clear fly to the collect bar";
    Do("wait 4");
    EXPECT_FALSE(IsShown("GameMainUI.MoveCollect"));
    EXPECT_NE(TextOf("GameMainUI.CollectProgressLabel"), collected);
    EXPECT_EQ(events.zhanLingData->Progress, points + 1) << "a point for the clear";
    EXPECT_EQ(events.GetMissionProgress(MissionKind::LevelsCleared), 1);

    Open("ZhanLingBtn", "ZhanLingWindow");
    EXPECT_EQ(events.zhanLingData->Level, level + 1) << "the point became a level when the window opened";
    const int64_t gold = Player().Gold;
    Do("tap ZhanLingWindow.LeftOnClickBtn");
    TakeGoods();
    Do("tap ZhanLingWindow.RightOnClickBtn");
    TakeGoods();
    EXPECT_EQ(Player().Gold, gold + 50) << "the first track's level 1";
    EXPECT_GE(Player().CountOf(900001), 1) << "the second track's level 1";
    Do({"tap ZhanLingWindow.CloseBtn", "wait 0.3"});

    Open("DailyMisBtn", "DailyMisWindow");
    Do("tap DailyMisWindow.GetBtn");
    TakeGoods();
    ASSERT_TRUE(events.dailyMissionData->IsClaimed(ClearOneLevel));
    Do({"tap DailyMisWindow.CloseBtn", "wait 0.3"});

    Game().Restart();
    Do({"until UserLogin", "tap UserLogin.NextBtn", "until GameMainUI", "wait 1"});
    ActivityMnager& again = Events();
    ASSERT_TRUE(again.GetZhanLingState() && again.CheckDailyMission());
    EXPECT_EQ(again.zhanLingData->lists.at(0).comtype, PassReward::Claimed);
    EXPECT_EQ(again.zhanLingData->lists.at(0).viptype, PassReward::Claimed);
    EXPECT_TRUE(again.dailyMissionData->IsClaimed(ClearOneLevel));
    EXPECT_EQ(again.GetMissionProgress(MissionKind::LevelsCleared), 1);
}

TEST_F(EventsInPlayTest, WinsInARowBringTheBombsOfEachStepAndALossEndsThem) {
    Home(9);
    ASSERT_TRUE(Events().GetPlayContinueSuccessState());
    // The bombs on the board at each start: none before the first clear, then steps 1 to 4, and step 4 again.
    std::vector<int> bombs;
    for (int start = 0; start < 6; ++start) {
        StartLevel();
        Do("wait 3");
        Do("settle");
        bombs.push_back(BombsOnBoard());
        if (start == 5) break;
        BoardSays(BoardEvent::Cleared, {.IDType = 1, .GoodsID = 10, .Text = "0,10"});
        // The clear that opens the card page would point at it once the gold is counted up, and wait for a tap.
        Preferences::SetInt("NewCardControl", 0);
        Do({"wait 1", "tap MatchGameClear.CloseBtn", "wait 3"});
    }
    EXPECT_THAT(bombs, testing::ElementsAre(0, 1, 2, 3, 4, 4));
    BoardSays(BoardEvent::Failed, {.IDType = 1, .GoodsID = 0});
    Do({"tap MatchGameOver.ResetBtn", "wait 1"});
    StartLevel();
    Do({"wait 3", "settle"});
    EXPECT_EQ(BombsOnBoard(), 0) << "the loss ended the streak";
    Faults::Reset();
}

}  // namespace
}  // namespace Tolva
