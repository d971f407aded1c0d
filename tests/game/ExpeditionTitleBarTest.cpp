// The expedition's title bar: gold and expedition coins, each counted up by coins that fly into it.
#include "core/text/GoldText.h"
#include "data/storage/StorageManager.h"
#include "game/controller/TitleBarSlot.h"
#include "game/home/GameMainUI.h"
#include "game/titlebar/YuanZhengTitleUI.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

using ExpeditionTitleBarTest = RoadTest;

// The stored amounts change at once, but the bar keeps showing the old ones until the flying coins
// land. Both halves are therefore read twice: right after the refresh and again after the flight.
TEST_F(ExpeditionTitleBarTest, ShowsGoldAndCoinsAndCountsBothUpAsCoinsLand) {
    Home(9);
    Player().Gold = 12345;
    Zone().titleBar.OpenYZTitleUI(Zone().gameMainUI->Upper);
    Do("wait 0.5");
    const Ref<YuanZhengTitleUI> bar = FindOpen<YuanZhengTitleUI>();
    ASSERT_TRUE(bar);
    EXPECT_FALSE(FindOpen("MainTitleUI")) << "one bar at a time";
    EXPECT_EQ(TextOf("YuanZhengTitleUI.GoldLabel"), "12,345");
    // Taken from the player's record, not fixed, so the test holds for any starting amount.
    const int coins = Player().GetYZData().YZGold;
    EXPECT_EQ(TextOf("YuanZhengTitleUI.YZGoldLabel"), FormatGold(coins));
    EXPECT_EQ(FindControl("YuanZhengTitleUI.YZGoldIcon")->GetComponent<Sprite>()->GetSpriteName(), "expedition_coin");

    StorageManager::ToAddyzGold(1000);
    bar->RefreshWindow();
    Do("wait 0.1");
    EXPECT_NE(TextOf("YuanZhengTitleUI.YZGoldLabel"), FormatGold(coins + 1000)) << "the coins are still on their way";
    Do("wait 1.5");
    EXPECT_EQ(TextOf("YuanZhengTitleUI.YZGoldLabel"), FormatGold(coins + 1000));

    Player().Gold += 95;
    // Tells the bar how much of the gold is still to be counted up: it first shows 12,440 - 95 =
    // 12,345 and reaches the full sum when the coins land. Gold has to be raised before the
    // refresh.
    bar->GetAwardGold = 95;
    bar->RefreshGold();
    EXPECT_EQ(TextOf("YuanZhengTitleUI.GoldLabel"), "12,345");
    Shot("expedition-title-bar");
    Do("wait 2");
    EXPECT_EQ(TextOf("YuanZhengTitleUI.GoldLabel"), "12,440");
    EXPECT_EQ(bar->GetAwardGold, 0) << "an award is counted once";

    Zone().titleBar.OpenMainTitleUI(Zone().gameMainUI->Upper);
    Do("wait 0.3");
    // Opening the main bar has closed this one, although the test still holds a reference to it.
    EXPECT_FALSE(FindOpen<YuanZhengTitleUI>());
}

}  // namespace
}  // namespace Tolva
