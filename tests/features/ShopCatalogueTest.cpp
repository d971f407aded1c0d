// The shop catalogue: which rows are listed in which order, the contents of the packs, and the countdowns.
#include "core/time/GameClock.h"
#include "data/player/RoleData.h"
#include "engine/render/Screen.h"
#include "engine/widgets/ScrollView.h"
#include "features/shop/ShopCountdowns.h"
#include "features/shop/ShopGiftPrefab.h"
#include "features/shop/ShopUIWindow.h"
#include "game/controller/ShopRouter.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

// Drives the shop through the home's own buttons and compares the IDs in its live item list, its
// labels and its window rectangles with fixed expectations. Tests of the window begin with Home(9)
// and then OpenShop(), because the shop button belongs to the home; over a board the shop is
// opened through Zone().shop instead. The countdown rules are checked apart from the game, by
// passing times straight to the functions that compute and format them. Where an end has to pass,
// the game clock or the offer's own end is placed a few seconds ahead of the checks.
constexpr int TimedOffer = 1101, GoldPacks[] = {1111, 1112, 1113, 1114};

class ShopCatalogueTest : public RoadTest {
protected:
    // Returns null when no shop is open after the wait, so callers assert the result before using
    // it. The home must be showing, since the tap goes to its button.
    Ref<ShopUIWindow> OpenShop() {
        Do({"tap GameMainUI.ShopBtn", "wait 1.5"});
        return FindOpen<ShopUIWindow>();
    }
    // Keeps the order of ShopItemList, so a matcher on the result can check the sorting as well as
    // the content.
    static std::vector<int> Listed(const ShopUIWindow& shop) {
        std::vector<int> ids;
        for (const auto& item : shop.ShopItemList) ids.push_back(item->Sp.ID);
        return ids;
    }
};

TEST_F(ShopCatalogueTest, GiftPacksComeBeforeGoldPacksEachInSortOrderAndATimedOfferOnlyWhileItRuns) {
    Home(9);
    const Ref<ShopUIWindow> shop = OpenShop();
    ASSERT_TRUE(shop);
    EXPECT_THAT(Listed(*shop), testing::ElementsAre(1102, 1103, 1104, 1105, 1106, 1111, 1112, 1113, 1114))
        << "a gold pack of a lower sort key still follows the gifts; the offer has not started";
    Shot("shop-catalogue");
    Do({"tap GameMainUI.MainBtn", "wait 0.5"});
    EXPECT_FALSE(FindOpen<ShopUIWindow>());

    // The offer starts: it leads the list, and vanishes about a second after it ends, with the window open.
    ToBuyShopData offer{.ShopId = TimedOffer};
    // The opening below uses about 1.5 of these 3 seconds, so the offer still runs at the first
    // check. The further wait of 3 seconds ends about 1.5 seconds after the offer does.
    offer.SetUpdateTime(Global::GetCurUTCTime().AddSeconds(3));
    Player().ToBuyShopId.push_back(offer);
    const Ref<ShopUIWindow> again = OpenShop();
    ASSERT_TRUE(again);
    // Calling front() on an empty vector is undefined, so an empty list has to end the test here.
    ASSERT_FALSE(Listed(*again).empty());
    EXPECT_EQ(Listed(*again).front(), TimedOffer);
    Do("wait 3");
    EXPECT_THAT(Listed(*again), testing::Not(testing::Contains(TimedOffer)));
    EXPECT_THAT(Listed(*again), testing::IsSupersetOf(GoldPacks));
}

TEST_F(ShopCatalogueTest, OverABoardTheListReachesTheBottomOfTheScreen) {
    Home(9);
    ASSERT_TRUE(OpenShop());
    // Measured now and kept by value, because this window is closed before the shop over the board
    // is measured.
    const Rect atHome = WindowRect(*FindControl("ShopUIWindow.ShopList"));
    Do({"tap GameMainUI.MainBtn", "wait 0.5"});
    StartLevel();
    Zone().shop.OpenShopUIWindow(true);
    Do("wait 1.5");
    Shot("shop-over-board");
    const Rect overBoard = WindowRect(*FindControl("ShopUIWindow.ShopList"));
    // Window pixels run downwards, so the largest y is the bottom edge, and max.y of a window
    // rectangle is its lower side.
    const float bottom = static_cast<float>(Screen::GetWindowSize().y);
    EXPECT_LT(atHome.max.y, bottom - 100) << "at home the tab bar is under the list";
    EXPECT_NEAR(overBoard.max.y, bottom, 1);
    EXPECT_NEAR(overBoard.min.y, atHome.min.y, 1) << "the top stays";

    // The view clips at the new bottom, and the entries start where they did.
    const auto& view = *FindControl("ShopUIWindow.ShopScrollView")->GetComponent<ScrollView>();
    // This rectangle is in the view's own coordinates, where y runs upwards. Its min corner is
    // therefore the lower edge and gives the larger y once it is turned into window pixels.
    const Rect clip = view.GetViewRect();
    EXPECT_GT(WorldToWindow(view.GetNode().TransformPoint(clip.min)).y, bottom - 30);
    EXPECT_NEAR(WorldToWindow(view.GetNode().TransformPoint(clip.max)).y, atHome.min.y, 10);
}

// A week ends on Sunday: Monday the 7th plus six days gives the 13th, while a Sunday is already
// the last day and adds none. The Friday case adds two days and has to cross into December. A time
// that is itself the last second of its period is returned unchanged.
TEST(ShopCountdownsTest, PeriodsEndAtTheLastSecondOfTheirDayWeekOrMonth) {
    struct Case {
        int limit;
        DateTime now, end;
    };
    const Case cases[] = {
        {ShopLimit::Weekly, {2030, 1, 13, 8, 0, 0}, {2030, 1, 13, 23, 59, 59}},   // A Sunday: today.
        {ShopLimit::Weekly, {2030, 1, 7, 8, 0, 0}, {2030, 1, 13, 23, 59, 59}},    // A Monday: six days on.
        {ShopLimit::Weekly, {2029, 11, 30, 8, 0, 0}, {2029, 12, 2, 23, 59, 59}},  // Friday the 30th of November.
        {ShopLimit::Monthly, {2028, 2, 10, 8, 0, 0}, {2028, 2, 29, 23, 59, 59}},  // A leap year.
        {ShopLimit::Monthly, {2030, 12, 31, 23, 59, 59}, {2030, 12, 31, 23, 59, 59}},
        {ShopLimit::Daily, {2030, 1, 7, 0, 0, 0}, {2030, 1, 7, 23, 59, 59}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShopCountdowns::PeriodEnd(c.limit, c.now), c.end) << c.now.ToString();
    }
}

// Fractions are dropped, not rounded: 3599 / 60 gives 59 minutes and 7199 / 3600 gives 1 hour. The
// unit changes at exactly 3600 seconds, and a full day still reads in hours.
TEST(ShopCountdownsTest, DurationsShowWholeHoursOrWholeMinutes) {
    const std::pair<int, std::string_view> cases[] = {{59, "0M"},   {1800, "30M"}, {3599, "59M"}, {3600, "1H"},
                                                      {5400, "1H"}, {7199, "1H"},  {86400, "24H"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(ShopGiftPrefab::DurationText(seconds), text) << seconds;
}

TEST_F(ShopCatalogueTest, ASaleEndThatPassesWithTheWindowOpenReadsZeroAndTheEntryStays) {
    Home(9);
    const TimeSpan left = DateTime{2030, 6, 30, 23, 59, 59} - Global::GetCurUTCTime();
    // The division drops the fraction of a second, so the clock stops between one and two seconds
    // before the sale's end. Opening the shop and waiting take 4.5 seconds, which carries it past.
    Do(fmt::format("clock {}", left.Ticks() / TimeSpan::TicksPerSecond - 1));
    const Ref<ShopUIWindow> shop = OpenShop();
    ASSERT_TRUE(shop);
    Do("wait 3");
    // Unlike the timed offer 1101, this entry is not removed when its time is up.
    EXPECT_THAT(Listed(*shop), testing::Contains(1106));
    EXPECT_EQ(TextOf("ShopGiftPrefabTwoC.TimeLabel"), "00M:00S") << "never a negative span";
}

// Every listed pack with boosters lays them out alike: the icons under the name, and the clock with its time above the
// price, none over another; at home and over a board.
TEST_F(ShopCatalogueTest, APacksBoostersAndTheirClockStandClearOfItsNameAndPrice) {
    Home(9);
    const auto check = [&](std::string_view where) {
        for (const char* pack : {"ShopGiftPrefabTwoA", "ShopGiftPrefabTwoB", "ShopGiftPrefabOneA"}) {
            const std::string at = fmt::format("{} {}", pack, where);
            const Rect name = WindowRect(*FindControl(fmt::format("{}.item_label", pack)));
            // Measures the node that holds the price label, so that the whole holder has to stay
            // clear and not only the digits.
            const Rect price = WindowRect(*FindControl(fmt::format("{}.GoldLabel", pack))->GetParent());
            for (const char* clock : {"BuffClock", "BuffTimeLabel"}) {
                EXPECT_FALSE(WindowRect(*FindControl(fmt::format("{}.{}", pack, clock))).Overlaps(price))
                    << clock << ", " << at;
            }
            int icons = 0;
            for (int i = 0; i < 3; ++i) {
                const std::string icon = fmt::format("{}.BoosterIcon[{}]", pack, i);
                // Packs may show fewer than three icons; hidden ones have no place to check.
                if (!IsShown(icon)) continue;
                ++icons;
                const Rect box = WindowRect(*FindControl(icon));
                EXPECT_FALSE(box.Overlaps(name)) << icon << " reaches into the name, " << where;
                EXPECT_FALSE(box.Overlaps(price)) << icon << ", " << where;
            }
            // Without this count a pack whose icons were all hidden would pass, as the loop would
            // have compared nothing.
            EXPECT_GT(icons, 0) << at;
        }
    };
    ASSERT_TRUE(OpenShop());
    check("at home");
    Do({"tap GameMainUI.MainBtn", "wait 0.5"});
    StartLevel();
    Zone().shop.OpenShopUIWindow(true);
    Do("wait 1.5");
    check("over a board");
}

}  // namespace
}  // namespace Tolva
