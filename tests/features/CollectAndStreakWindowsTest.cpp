// The collect event's two windows and the win streak's window.
#include "core/widgets/CommonItem.h"
#include "data/events/EventTables.h"
#include "data/tables/Goods.h"
#include "engine/base/Strings.h"
#include "engine/render/Atlas.h"
#include "features/collect/ActivityCollectWindow.h"
#include "features/events/ActivityMnager.h"
#include "features/streak/ActivityContinueSuccessWindow.h"
#include "game/controller/EventRouter.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

class CollectAndStreakWindowsTest : public RoadTest {
protected:
    ActivityMnager& Events() { return *ActivityMnager::Current(); }
};

TEST_F(CollectAndStreakWindowsTest, TheChainListsTheLastMissionFirstAndMarksTheDoneOnes) {
    Home(9);
    ASSERT_TRUE(Events().GetActivityCollectState());
    ActivityCollectData& collect = *Events().activityCollectData;
    collect.CurMissionID = 3;
    collect.CurTarget = 0;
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
    EXPECT_THAT(ids, testing::ElementsAre(10, 9, 8, 7, 6, 5, 4, 3, -1, -1)) << "done missions carry no id";
    EXPECT_THAT(looks, testing::ElementsAre("blue", "blue", "blue", "blue", "blue", "blue", "blue", "blue", "orange",
                                            "orange"));
    EXPECT_EQ(ActivityCollectWindow::ChainOffset(8), 8 * 240 - 720);
    EXPECT_EQ(ActivityCollectWindow::ChainOffset(3), 0);

    Do({"tap ActivityCollectWindow.HelpBtn", "wait 0.5"});
    EXPECT_FALSE(FindOpen<ActivityCollectWindow>());
    ASSERT_TRUE(FindOpen<ActivityCollectWindow1>());
    Shot("collect-compact");
    Do({"tap ActivityCollectWindow1.PlayBtn", "wait 0.5"});
    EXPECT_TRUE(FindOpen("EnterMatchWindow")) << "the play button leads to the level";
}

TEST_F(CollectAndStreakWindowsTest, EveryRewardOfTheChainShowsFromTheBoardsAtlas) {
    Home(9);
    ASSERT_TRUE(Events().GetActivityCollectState());
    const std::shared_ptr<Atlas> board = Atlas::Load("MatchThree/Atlas/NewMatchAtlas");
    ASSERT_TRUE(board);
    for (const auto& mission : Global::GetActivityCollectMissionLists()) {
        const auto goods = Global::GetGoodsDataVO(ParseInt(Split(mission->Reward, ',')[0]));
        ASSERT_TRUE(goods);
        EXPECT_TRUE(board->Has(goods->Icon)) << goods->Icon << " of mission " << mission->ID;
    }
    ActivityCollectData& collect = *Events().activityCollectData;
    collect.CurMissionID = 2;
    collect.CurTarget = 0;
    Events().RefreshActivityCollectData();
    for (const std::string_view window : {"ActivityCollectWindow", "ActivityCollectWindow1"}) {
        if (window == "ActivityCollectWindow")
            Zone().events.OpenActivityCollectWinodw();
        else
            Zone().events.OpenActivityCollectWinodw1();
        Do("wait 0.5");
        const Ref<Sprite> reward = FindControl(fmt::format("{}.rewardSprite", window))->GetComponent<Sprite>();
        EXPECT_EQ(reward->GetAtlas(), board) << window;
        EXPECT_EQ(reward->GetSpriteName(), "booster_plane") << window;
        Do(fmt::format("tap {}.CloseBtn", window));
    }
}

TEST_F(CollectAndStreakWindowsTest, NoWindowOpensOnceTheChainHasFinished) {
    Home(9);
    ASSERT_TRUE(Events().GetActivityCollectState());
    ActivityCollectData& collect = *Events().activityCollectData;
    collect.CurMissionID = 11;
    Events().RefreshActivityCollectData();
    ASSERT_EQ(collect.CurTarget, ActivityCollectData::Finished);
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
            if (sprite->IsActiveAndEnabled()) names.push_back(sprite->GetSpriteName());
        }
        return names;
    };
    EXPECT_THAT(sprites(1), testing::ElementsAre("BmobPlane"));
    EXPECT_THAT(sprites(4), testing::ElementsAre("BmobPlane", "zd3", "BombTNT", "SkillBomb_Rabbit"));
    Shot("streak-window");
    Do({"tap ActivityContinueSuccessWindow.PlayBtn", "wait 0.3"});
    EXPECT_FALSE(FindOpen<ActivityContinueSuccessWindow>());
    EXPECT_EQ(ActivityContinueSuccessWindow::BombSprite(20001), "BmobRocketAcross");
    EXPECT_EQ(ActivityContinueSuccessWindow::BombSprite(19999), "");
}

}  // namespace
}  // namespace Tolva
