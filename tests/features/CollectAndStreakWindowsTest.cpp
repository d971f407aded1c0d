// The collect event's two windows and the win streak's window.
#include "core/time/GameClock.h"
#include "core/widgets/CommonItem.h"
#include "data/events/ActivitySystemData.h"
#include "data/events/EventTables.h"
#include "data/levels/GMatchItemData.h"
#include "data/tables/Goods.h"
#include "engine/base/Strings.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawOrder.h"
#include "features/collect/ActivityCollectWindow.h"
#include "features/events/ActivityMnager.h"
#include "features/streak/ActivityContinueSuccessWindow.h"
#include "game/controller/EventRouter.h"
#include "game/home/GameMainUI.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

class CollectAndStreakWindowsTest : public RoadTest {
protected:
    // Dereferences the current manager without a check, so the tests bring up the home first.
    ActivityMnager& Events() { return *ActivityMnager::Current(); }
};

TEST_F(CollectAndStreakWindowsTest, TheChainListsTheLastMissionFirstAndMarksTheDoneOnes) {
    Home(9);
    ASSERT_TRUE(Events().GetActivityCollectState());
    ActivityCollectData& collect = *Events().activityCollectData;
    collect.CurMissionID = 3;
    collect.CurTarget = 0;
    // The refresh works out the target from the mission's number: 60 for the third, as the label
    // shows below.
    Events().RefreshActivityCollectData();
    collect.CollectTargetCount = 12;
    Do({"tap GameMainUI.ActivityCollectBtn", "wait 1"});
    ASSERT_TRUE(FindOpen<ActivityCollectWindow>());
    EXPECT_EQ(TextOf("ActivityCollectWindow.SliderLabel"), "12/60");
    std::vector<int> ids;
    std::vector<std::string> looks;
    for (const auto& row : FindOpen<ActivityCollectWindow>()->GetNode().GetComponentsInChildren<CommonItem>()) {
        ids.push_back(row->ID);
        looks.push_back(row->IconSprite1->GetSpriteName());
    }
    // The list runs from mission 10 down to 3, the current one; missions 2 and 1 are done and come
    // last with -1 in place of their numbers.
    EXPECT_THAT(ids, testing::ElementsAre(10, 9, 8, 7, 6, 5, 4, 3, -1, -1)) << "done missions carry no id";
    EXPECT_THAT(looks, testing::ElementsAre("blue", "blue", "blue", "blue", "blue", "blue", "blue", "blue", "orange",
                                            "orange"));
    // 720 is three times 240, so the offset is 1200 for mission 8 and reaches zero at mission 3.
    EXPECT_EQ(ActivityCollectWindow::ChainOffset(8), 8 * 240 - 720);
    EXPECT_EQ(ActivityCollectWindow::ChainOffset(3), 0);

    // The help button exchanges the large window for the compact one, so the first must be gone
    // when the second is there.
    Do({"tap ActivityCollectWindow.HelpBtn", "wait 0.5"});
    EXPECT_FALSE(FindOpen<ActivityCollectWindow>());
    ASSERT_TRUE(FindOpen<ActivityCollectWindow1>());
    Shot("collect-compact");
    Do({"tap ActivityCollectWindow1.PlayBtn", "wait 0.5"});
    EXPECT_TRUE(FindOpen("EnterMatchWindow")) << "the play button leads to the level";
}

// A done row's tick is what lies on top at its place: nothing of the row is drawn over it.
TEST_F(CollectAndStreakWindowsTest, ADoneMissionShowsItsTickOverItsRow) {
    Home(9);
    ASSERT_TRUE(Events().GetActivityCollectState());
    ActivityCollectData& collect = *Events().activityCollectData;
    // With mission 9 current, eight are done, and the last row of the list is one of them.
    collect.CurMissionID = 9;
    collect.CurTarget = 0;
    Events().RefreshActivityCollectData();
    Do({"tap GameMainUI.ActivityCollectBtn", "wait 1"});
    ASSERT_TRUE(FindOpen<ActivityCollectWindow>());
    const auto rows = FindOpen<ActivityCollectWindow>()->GetNode().GetComponentsInChildren<CommonItem>();
    ASSERT_EQ(rows.size(), 10u);
    const CommonItem& done = *rows.back();  // Mission 1.
    ASSERT_TRUE(done.SelectObj->IsActiveInHierarchy());
    const std::vector<PlacedNode>& order = BuildDrawOrder();
    // Gives a node's place in the draw order, or the size of the list if the node is not drawn at
    // all.
    const auto place = [&](const Node& node) {
        return std::ranges::find(order, &node, &PlacedNode::node) - order.begin();
    };
    const Node& tick = *done.SelectObj->Children().front();
    // Without this check a tick that is not drawn would make the loop below run zero times and the
    // test pass.
    ASSERT_LT(place(tick), static_cast<std::ptrdiff_t>(order.size())) << "the tick is drawn";
    const Vec2 centre = WindowRect(tick).Center();
    // Later entries are drawn on top. A node counts against the tick if it draws something,
    // belongs to this row and covers the tick's centre; nodes outside the row are left alone.
    for (auto i = place(tick) + 1; i < static_cast<std::ptrdiff_t>(order.size()); ++i) {
        const Node& over = *order[i].node;
        if (over.roles.drawable && over.IsInside(done.GetNode()) && WindowRect(over).Contains(centre)) {
            ADD_FAILURE() << over.GetPath() << " is drawn over the done tick";
        }
    }
    Do("wait 1");
    Shot("collect-done-rows");
}

// Left open over its period's end, the window shows the chain from its first mission, and so does the home's bar.
TEST_F(CollectAndStreakWindowsTest, APeriodThatEndsUnderTheWindowStartsTheChainAgainOnTheWindowAndTheHome) {
    Home(9);
    ASSERT_TRUE(Events().GetActivityCollectState());
    ActivityCollectData& collect = *Events().activityCollectData;
    collect.CurMissionID = 3;
    collect.CurTarget = 0;
    Events().RefreshActivityCollectData();
    collect.CollectTargetCount = 12;
    // Brings the home's bar up to date with the values set by hand, so its later change to 0/25
    // proves something.
    Zone().gameMainUI->RefreshActivityObj(false);
    ASSERT_EQ(TextOf("GameMainUI.CollectProgressLabel"), "12/60");
    // Two seconds before the period ends.
    const auto event = Global::GetActivitySystemDataDict(ActivityId::Collect);
    // What is left of the period: its start plus its length in days, less the present time.
    const TimeSpan left = collect.StartTime.AddDays(event->LoopOpenTime) - Global::GetCurUTCTime();
    // The division drops the fraction of a second, so between two and three seconds remain. With
    // 1000.7 seconds left the clock moves by 998 and leaves 2.7. Opening the window takes one of
    // them, still in the old period, and the wait of 3 below passes the end.
    Do(fmt::format("clock {}", left.Ticks() / TimeSpan::TicksPerSecond - 2));
    Do({"tap GameMainUI.ActivityCollectBtn", "wait 1"});
    ASSERT_TRUE(FindOpen<ActivityCollectWindow>());
    ASSERT_EQ(TextOf("ActivityCollectWindow.SliderLabel"), "12/60");

    Do("wait 3");
    ASSERT_EQ(collect.CurMissionID, 1) << "the new period starts the chain again";
    // The expected picture comes from the tables and not from a literal, so new art for the first
    // mission needs no change here.
    const auto first = Global::GetActivityCollectMissionData(1);
    const std::string firstPiece = Global::GetGMatchItemData(first->Target)->Icon;
    EXPECT_EQ(TextOf("ActivityCollectWindow.SliderLabel"), "0/25");
    EXPECT_EQ(FindControl("ActivityCollectWindow.collectSprite")->GetComponent<Sprite>()->GetSpriteName(), firstPiece);
    // Some seconds of the new seven-day period have already passed, so the label shows six whole
    // days and a remainder.
    EXPECT_THAT(TextOf("ActivityCollectWindow.timeLabel"), testing::StartsWith("06D")) << "a whole period to go";
    // A done mission would carry -1 here, as in the test of the chain's order.
    for (const auto& row : FindOpen<ActivityCollectWindow>()->GetNode().GetComponentsInChildren<CommonItem>()) {
        EXPECT_GT(row->ID, 0) << "no mission of the new period is done";
    }
    Shot("collect-new-period");

    // The home is checked after the window has closed, to show that it has moved to the new period
    // as well.
    Do({"tap ActivityCollectWindow.CloseBtn", "wait 1.5"});
    EXPECT_EQ(TextOf("GameMainUI.CollectProgressLabel"), "0/25");
    EXPECT_EQ(FindControl("GameMainUI.CollectIcon")->GetComponent<Sprite>()->GetSpriteName(), firstPiece);
}

// Pieces of a period that ends while the home's bar fills with them are gone with it: they neither count nor pay.
TEST_F(CollectAndStreakWindowsTest, PiecesStillFillingTheBarWhenThePeriodEndsGoWithIt) {
    Home(9);
    ASSERT_TRUE(Events().GetActivityCollectState());
    ActivityCollectData& collect = *Events().activityCollectData;
    ASSERT_EQ(collect.CurMissionID, 1);
    collect.NewCollectTargetCount = 30;  // More than the first mission's 25.
    const int64_t gold = Player().Gold;
    // Starts the pieces flying to the bar; the period then ends in the middle of that animation.
    Zone().gameMainUI->RefreshActivityObj(false);
    Do("wait 1");  // The pieces have flown in and the bar is on its way up.
    ASSERT_TRUE(IsShown("GameMainUI.CollectMask"));
    // 604800 seconds are seven days, enough to pass the end of the period wherever it stood.
    Do("clock 604800");
    Events().RefreshActivityData();
    ASSERT_EQ(collect.NewCollectTargetCount, 0) << "a new period";
    // Gives the interrupted animation time to reach the point where it would have counted the
    // pieces and paid the reward.
    Do("wait 2");
    EXPECT_EQ(Player().Gold, gold) << "the finished mission of the old period pays nothing";
    EXPECT_EQ(collect.CurMissionID, 1);
    EXPECT_EQ(collect.CollectTargetCount, 0);
    EXPECT_EQ(TextOf("GameMainUI.CollectProgressLabel"), "0/25");
}

TEST_F(CollectAndStreakWindowsTest, EveryRewardOfTheChainShowsFromTheBoardsAtlas) {
    Home(9);
    ASSERT_TRUE(Events().GetActivityCollectState());
    const std::shared_ptr<Atlas> board = Atlas::Load("MatchThree/Atlas/NewMatchAtlas");
    ASSERT_TRUE(board);
    for (const auto& mission : Global::GetActivityCollectMissionLists()) {
        // A reward is a list separated by commas whose first entry is the number of the goods.
        const auto goods = Global::GetGoodsDataVO(ParseInt(Split(mission->Reward, ',')[0]));
        ASSERT_TRUE(goods);
        EXPECT_TRUE(board->Has(goods->Icon)) << goods->Icon << " of mission " << mission->ID;
    }
    ActivityCollectData& collect = *Events().activityCollectData;
    collect.CurMissionID = 2;
    collect.CurTarget = 0;
    Events().RefreshActivityCollectData();
    for (const std::string_view window : {"ActivityCollectWindow", "ActivityCollectWindow1"}) {
        // Both windows name their controls alike, so the window's name is enough to find the
        // reward and the close button; just the opening call differs.
        if (window == "ActivityCollectWindow")
            Zone().events.OpenActivityCollectWinodw();
        else
            Zone().events.OpenActivityCollectWinodw1();
        Do("wait 0.5");
        const Ref<Sprite> reward = FindControl(fmt::format("{}.rewardSprite", window))->GetComponent<Sprite>();
        // Compares the pointers, so the window has to use the very atlas loaded above and not
        // another with the same pictures.
        EXPECT_EQ(reward->GetAtlas(), board) << window;
        EXPECT_EQ(reward->GetSpriteName(), "booster_plane") << window;
        Do(fmt::format("tap {}.CloseBtn", window));
    }
}

TEST_F(CollectAndStreakWindowsTest, NoWindowOpensOnceTheChainHasFinished) {
    Home(9);
    ASSERT_TRUE(Events().GetActivityCollectState());
    ActivityCollectData& collect = *Events().activityCollectData;
    // One past the last of the ten missions; the refresh answers with the Finished mark in place
    // of a target.
    collect.CurMissionID = 11;
    Events().RefreshActivityCollectData();
    ASSERT_EQ(collect.CurTarget, ActivityCollectData::Finished);
    // Both calls are made directly, without a button, so it is the opening itself that has to
    // refuse.
    Zone().events.OpenActivityCollectWinodw();
    Zone().events.OpenActivityCollectWinodw1();
    Do("wait 0.5");
    EXPECT_FALSE(FindOpen<ActivityCollectWindow>());
    EXPECT_FALSE(FindOpen<ActivityCollectWindow1>());
}

TEST_F(CollectAndStreakWindowsTest, EachStreakStepShowsItsBombs) {
    Home(9);
    ASSERT_TRUE(Events().GetPlayContinueSuccessState());
    Zone().events.OpenActivityContinueSuccessWindow();
    Do("wait 0.5");
    ASSERT_TRUE(FindOpen<ActivityContinueSuccessWindow>());
    const auto sprites = [](int step) {
        std::vector<std::string> names;
        const Ref<Node> grid = FindControl(fmt::format("ActivityContinueSuccessWindow.GoodGrid{}", step));
        for (const auto& sprite : grid->GetComponentsInChildren<Sprite>()) {
            // A step's grid may hold sprites that are switched off; they are not part of what the
            // player sees.
            if (sprite->IsActiveAndEnabled()) names.push_back(sprite->GetSpriteName());
        }
        return names;
    };
    // The first step shows one bomb and the fourth shows four, in this order. The names are
    // compared letter by letter, so their odd spelling has to stay.
    EXPECT_THAT(sprites(1), testing::ElementsAre("BmobPlane"));
    EXPECT_THAT(sprites(4), testing::ElementsAre("BmobPlane", "zd3", "BombTNT", "SkillBomb_Rabbit"));
    Shot("streak-window");
    Do({"tap ActivityContinueSuccessWindow.PlayBtn", "wait 0.3"});
    EXPECT_FALSE(FindOpen<ActivityContinueSuccessWindow>());
    EXPECT_EQ(ActivityContinueSuccessWindow::BombSprite(20001), "BmobRocketAcross");
    // A number without a bomb gives an empty name instead of failing.
    EXPECT_EQ(ActivityContinueSuccessWindow::BombSprite(19999), "");
}

}  // namespace
}  // namespace Tolva
