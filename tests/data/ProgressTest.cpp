/*
 * Follows a player through level clears and failures, and through the favour, stories, offers,
 * expeditions and photos that come with them. LevelClear is the centre: one call can raise the
 * level, pay coins, raise the partner's favour, open offers, grant cards and set flags, and the
 * tests look at these results separately. Favour goes to the partner card, so the fixture grants a
 * card before each test.
 */
#include "data/player/Flags.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Cards.h"
#include "data/tables/Shop.h"
#include "data/tables/SystemParams.h"
#include "engine/base/Strings.h"
#include "engine/storage/Preferences.h"
#include "tests/data/DataTest.h"

namespace Tolva {
namespace {

using namespace StorageManager;
using testing::ElementsAre;

class ProgressTest : public DataTest {
protected:
    // Goods 300001 bring card 1, which becomes the partner because it is the first. Its grant also
    // saves, so save counts are taken as differences.
    ProgressTest() { ToGetGoods(300001, 1, false); }

    // Searches a local copy of the card list and returns the card by value, since the found
    // element dies with that list. The list must hold a partner, as the result is used without a
    // check.
    CardData Partner() {
        std::vector<CardData> cards = player().GetCardList();
        return *FindPartner(cards);
    }
};

TEST_F(ProgressTest, ClearingTheLastTutorialLevelGivesThreeOfEachBooster) {
    player().CurNumber = 5;
    LevelClear(EnterUIMatchType::Plot, true);
    EXPECT_EQ(player().CurNumber, 6);
    EXPECT_THAT(device().attributionEvents, ElementsAre("tutorial_end"));
    for (const int booster : {900001, 900002, 900003, 900004, 900005, 900006, 900007, 910008}) {
        EXPECT_EQ(player().CountOf(booster), 3) << booster;
    }
    EXPECT_EQ(player().UpdateClearTime, Start().ToString());

    // The second clear starts from level 6, so neither the boosters nor the event come again.
    LevelClear(EnterUIMatchType::Plot, true);
    EXPECT_EQ(player().CountOf(900001), 3);
    EXPECT_EQ(device().attributionEvents.size(), 1u);
}

TEST_F(ProgressTest, FavourOpensStoryStepsRewardsAndTheTransformation) {
    for (int clear = 0; clear < 2; ++clear) LevelClear(EnterUIMatchType::ActivityEnterLevelOne, false);
    EXPECT_FALSE(Flag::IsSet("NewStoryCard1"));
    LevelClear(EnterUIMatchType::ActivityEnterLevelOne, false);  // Favour 3: episode 101 and reward step 0.
    EXPECT_EQ(Partner().Favorable, 3);
    EXPECT_TRUE(Flag::IsSet("NewStoryCard"));
    EXPECT_TRUE(Flag::IsSet("NewStoryCard1"));
    EXPECT_TRUE(Flag::IsSet("NewGerenqingbao1"));
    // Activity clears leave the story level and its clear time alone but still pay one coin each,
    // 3 after three clears.
    EXPECT_EQ(player().CurNumber, 1);
    EXPECT_FALSE(player().UpdateClearTime);
    EXPECT_EQ(player().GetYZData().YZGold, 3);

    // Ten more clears would bring favour to 13, but it stops at 10.
    for (int clear = 0; clear < 10; ++clear) LevelClear(EnterUIMatchType::ActivityEnterLevelOne, false);
    EXPECT_EQ(Partner().Favorable, 10);
    EXPECT_TRUE(Flag::IsSet("NewChangeCard1"));
}

TEST_F(ProgressTest, AStoryClearOpensTimedOffersAndGrantsTheCardsOfTheLevelsPassed) {
    player().CurNumber = 7;
    // A used-up counter from an earlier offer: the reopened offer must reset it to 0 in place, not
    // add a second entry, and run for one day from now.
    player().ToBuyShopId = {{.ShopId = 4, .ShopCount = 2}};
    LevelClear(EnterUIMatchType::Plot, false);
    EXPECT_TRUE(Flag::IsSet("NewShopData"));
    ASSERT_EQ(player().ToBuyShopId.size(), 1u);
    EXPECT_EQ(player().ToBuyShopId[0].ShopCount, 0);
    EXPECT_EQ(player().ToBuyShopId[0].GetUpdateTime(), Start().AddDays(1));
    // Card 2 joins from level 3 on; it was missing, so it joins now.
    ASSERT_EQ(player().GetCardList().size(), 2u);
    EXPECT_EQ(player().GetCardList()[1].ID, 2);
}

TEST_F(ProgressTest, ABrokenRowCostsOnlyItsStepAndTheClearIsStillSaved) {
    // Each replacement spoils the data of a different step. The tables are read only by Load, so
    // the edits must come before it.
    tables.cards = Replace(tables.cards, R"("StoryID": "101,102")", R"("StoryID": "x")");
    tables.parameters = Replace(tables.parameters, R"(, "YZUnLuck": 16)", "");
    tables.shop = Replace(tables.shop, R"("OpenTime": "86400")", R"("OpenTime": "a day")");
    tables.goods = Replace(tables.goods, R"("Type": 3, "Params": "2")", R"("Type": 2, "Params": "2")");
    tables.Load();
    player().CurNumber = 7;
    const int saves = LocalSaves();
    LevelClear(EnterUIMatchType::Plot, true);
    EXPECT_EQ(player().CurNumber, 8);
    EXPECT_EQ(Partner().Favorable, 1);
    EXPECT_EQ(LocalSaves() - saves, 2);  // The coin, then the clear.

    // With no card there is no favour to raise, yet the level goes up and the second coin is paid.
    player().SetCardList({});
    LevelClear(EnterUIMatchType::Plot, true);
    EXPECT_EQ(player().CurNumber, 9);
    EXPECT_EQ(player().GetYZData().YZGold, 2);
}

TEST_F(ProgressTest, FailuresOnOneLevelBuyMoreMovesForAContinue) {
    EXPECT_EQ(GetLevelFailStep(), 5);
    EXPECT_EQ(GetLevelFailLevel(), 0);
    struct Case {
        int failures, moves;
    };
    int counted = 0;
    // Every sixth failure adds five moves to the first five, up to 30: 5 + 5 * (11 / 6) is 10, 12
    // failures give 15, and 100 still give 30.
    for (const Case c : {Case{5, 5}, Case{6, 10}, Case{11, 10}, Case{12, 15}, Case{30, 30}, Case{100, 30}}) {
        // Failures add up across the cases, so only the missing ones are made.
        for (; counted < c.failures; ++counted) LevelFail();
        EXPECT_EQ(GetLevelFailStep(), c.moves) << c.failures;
    }
    EXPECT_EQ(GetLevelFailLevel(), 1);

    player().CurNumber = 2;
    LevelFail();
    EXPECT_EQ(Preferences::GetString("LevelFail"), R"({"CurLeveID":2,"LevelFailCount":1})");
    player().CurNumber = 3;
    // On a new level the query itself starts over: it answers 5, and the remembered level becomes
    // 3.
    EXPECT_EQ(GetLevelFailStep(), 5);
    EXPECT_EQ(GetLevelFailLevel(), 3);
}

TEST_F(ProgressTest, FavourAndStoriesChangeOnlyOwnedCards) {
    // Favour stops at 10 however large the gain.
    AddCardFavorite(1, 50);
    EXPECT_EQ(Partner().Favorable, 10);
    // Comparing the stored text shows that calls for card 2, which is not owned, change nothing in
    // the list.
    const std::string cards = player().CardListStr;
    AddCardFavorite(2, 1);
    ReadCardStrory(2, 201);
    EXPECT_FALSE(GetCardFavReward(2, 0));
    EXPECT_EQ(player().CardListStr, cards);

    // Reading a story twice records it once, and a reward step pays out only the first time.
    ReadCardStrory(1, 102);
    ReadCardStrory(1, 102);
    EXPECT_THAT(Partner().StoryId, ElementsAre(102));
    EXPECT_TRUE(GetCardFavReward(1, 0));
    EXPECT_FALSE(GetCardFavReward(1, 0));
}

TEST_F(ProgressTest, AnExpeditionNeedsFiveCoinsAnOwnedCardAndAMap) {
    // No bundle holds the maps here, so the first attempt cannot start, and changes nothing.
    YZData coins{.YZGold = 5};
    player().SetYZData(coins);
    EXPECT_FALSE(ToYuanZheng(1));
    // The coins must still be there, so a start that fails late may not have charged them.
    EXPECT_EQ(player().GetYZData(), coins);
    EXPECT_FALSE(ToYuanZheng(0));
    EXPECT_FALSE(ToYuanZheng(2));

    EXPECT_FALSE(SetYZGold(-6, true));
    EXPECT_THAT(Tips(), ElementsAre("2000"));
    EXPECT_TRUE(SetYZGold(-5, false));
    EXPECT_EQ(player().GetYZData().YZGold, 0);
}

TEST_F(ProgressTest, APhotoJoinsTheAlbumOnce) {
    ToGetYzPhoto(11, false);
    ToGetYzPhoto(11, false);
    ASSERT_EQ(player().GetYZData().PictList.size(), 1u);
    EXPECT_EQ(player().GetYZData().PictList[0].gettime, Start().ToString());
    EXPECT_TRUE(Flag::IsSet("Photo_11"));
    EXPECT_EQ(ToGetyzReward(), "");
}

}  // namespace
}  // namespace Tolva
