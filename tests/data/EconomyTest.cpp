/*
 * Drives the storage functions that change a player's gold, stamina, goods, cards, buffs and head
 * icons, and checks the record they leave behind. A test sets up the current player, calls a
 * storage function, then compares the player's fields with the side effects: tips, boxes, mission
 * steps and the number of saves and uploads. These counts add up over a whole test, so setup
 * grants count too and adding a call can change later totals. Time stands still unless a test
 * calls Advance, which is why stamps can be compared with Start() exactly.
 */
#include <algorithm>
#include <climits>

#include "data/events/ActivityHooks.h"
#include "data/player/Flags.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Goods.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/storage/Preferences.h"
#include "tests/data/DataTest.h"

namespace Tolva {
namespace {

using namespace StorageManager;
using testing::ElementsAre;
using testing::Pair;

// Keeps the reported steps in call order as (mission type, amount) pairs, so a test can compare
// the whole sequence or count equal pairs.
struct MissionLog : ActivityHooks {
    void ToGetMissionProgress(int missionType, int num) override { steps.emplace_back(missionType, num); }
    std::vector<std::pair<int, int>> steps;
};

class EconomyTest : public DataTest {
protected:
    int64_t Held(int goodsId) { return player().CountOf(goodsId); }
    // Goes through the real grant, so goods that are used at once take effect here, and the saves
    // it makes show up in LocalSaves().
    void Give(int goodsId, int count) { ToGetGoods(goodsId, count, false); }

    MissionLog missions;
};

TEST_F(EconomyTest, SpendingStaminaStartsRegenerationOnlyFromTheMaximum) {
    struct Case {
        int stamina;
        bool answer;
        int left;
        bool stamped;
    };
    // At the maximum of 10 the spend leaves 9 and stamps the time. From 9 it leaves 8 and keeps
    // the old stamp, since regeneration is already under way. At 0 it is refused.
    for (const Case c : {Case{10, true, 9, true}, Case{9, true, 8, false}, Case{0, false, 0, false}}) {
        player().TiLi = c.stamina;
        // Put back for each case, so a stamp equal to Start() can only come from the call that
        // follows.
        player().SetLastReplyTime(DateTime::Epoch());
        EXPECT_EQ(UseRoleTiLi(false), c.answer);
        EXPECT_EQ(player().TiLi, c.left);
        EXPECT_EQ(player().GetLastReplyTime() == Start(), c.stamped) << c.stamina;
    }

    // The limit of a running buff is inclusive: at -1 it has ended and the spend costs one, 4 to
    // 3, while at 0 it still makes the spend free.
    player().TiLi = 4;
    player().BuffsList = {{.ID = 1, .BuffStamp = -1}};
    EXPECT_TRUE(UseRoleTiLi(false));
    EXPECT_EQ(player().TiLi, 3);
    player().BuffsList = {{.ID = 1, .BuffStamp = 0}};
    EXPECT_TRUE(UseRoleTiLi(false));
    EXPECT_EQ(player().TiLi, 3);
}

TEST_F(EconomyTest, StaminaGrantsMayPassTheMaximumAndTheExtraMaximumFillsUp) {
    // Without the last flag the result is cut to the maximum, even for a player who stood above
    // it: 12 + 1 ends at 10. With the flag it becomes 13.
    player().TiLi = 12;
    AddRoleTiLi(1, false, false);
    EXPECT_EQ(player().TiLi, 10);
    player().TiLi = 12;
    AddRoleTiLi(1, false, true);
    EXPECT_EQ(player().TiLi, 13);

    // An extra 3 raises the maximum from 10 to 13 and stamina is filled up to it. A player already
    // at 15 is not lowered.
    player().TiLi = 4;
    SetRoleTiLiMax(3);
    EXPECT_EQ(player().TiLi, 13);
    player().TiLi = 15;
    SetRoleTiLiMax(3);
    EXPECT_EQ(player().TiLi, 15);
    EXPECT_EQ(LocalSaves(), 2);  // SetRoleTiLiMax does not save.
}

TEST_F(EconomyTest, ASpendAboveTheBalanceIsRefusedWithATip) {
    player().Gold = 50;
    EXPECT_FALSE(SetGold(-60, true));
    EXPECT_EQ(player().Gold, 50);
    EXPECT_THAT(Tips(), ElementsAre("6186"));
    EXPECT_EQ(LocalSaves(), 0);

    // Spending the exact balance is allowed. The mission step carries the amount as a positive
    // number, and the spend saves locally without an upload.
    EXPECT_TRUE(SetGold(-50, false));
    EXPECT_EQ(player().Gold, 0);
    EXPECT_THAT(missions.steps, ElementsAre(Pair(MissionKind::GoldSpent, 50)));
    EXPECT_EQ(LocalSaves(), 1);
    EXPECT_EQ(Uploads(), 0);
}

TEST_F(EconomyTest, ABundleStacksItsGoodsAndUploadsOnceForItsGold) {
    Give(900005, 1);
    // Read after the first grant, so that the difference holds the bundle's uploads alone.
    const int uploadsBefore = Uploads();
    // The text is pairs of goods id and count: two of 900005 join the one held, and id 0 adds 100
    // gold to the starting 500.
    ToGetGoods(100001, 1, false);  // "900005,2,0,100"
    EXPECT_EQ(Held(900005), 3);
    EXPECT_EQ(player().Gold, 600);
    EXPECT_EQ(Uploads() - uploadsBefore, 1);
}

TEST_F(EconomyTest, ACardIsGrantedOnceWithItsHeadIconAndTheFirstBecomesThePartner) {
    Give(300001, 1);
    Give(300001, 1);
    // The card already owned and the repeat inside the bundle add nothing, so two cards and two
    // icons remain, and the first of each stays in use.
    ToGetGoods(100002, 1, false);  // Nilo twice in one bundle.
    const std::vector<CardData> cards = player().GetCardList();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].ID, 1);
    EXPECT_EQ(cards[0].Using, 1);
    EXPECT_EQ(cards[0].isAnimal, 1);
    EXPECT_EQ(cards[1].ID, 2);
    EXPECT_EQ(cards[1].Using, 0);
    const std::vector<GoodsData> icons = player().GetHeadGoodsList();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].Using, 1);
    EXPECT_EQ(icons[1].Using, 0);
    EXPECT_TRUE(Flag::IsSet("NewCard2"));
    EXPECT_TRUE(Flag::IsSet("NewCardIconID810002"));
}

TEST_F(EconomyTest, GoodsAreStoredUsedAtOnceOrDroppedByTheirAutoUse) {
    Give(900004, 2);
    Give(2, 3);  // Endless stamina: a buff of 3 s, used at once.
    Give(700001, 1);
    Give(500001, 1);
    Give(500001, 1);
    EXPECT_EQ(Held(900004), 2);
    EXPECT_EQ(Held(2), 0);
    ASSERT_TRUE(player().FindBuff(2));
    EXPECT_EQ(player().FindBuff(2)->BuffStamp, 3);
    EXPECT_EQ(Held(700001), 0);
    // Only 900004 takes a place in the goods list. Goods 500001 go to the album instead, and the
    // second grant adds no second picture.
    EXPECT_EQ(player().GetGoodsList().size(), 1u);
    EXPECT_EQ(player().GetYZData().PictList.size(), 1u);

    ToGetGoods(424242, 1, false);
    EXPECT_THAT(Boxes(), ElementsAre("未知id道具：424242"));
    EXPECT_EQ(LocalSaves(), 7);  // The buff's use inside a grant saves too.
}

TEST_F(EconomyTest, BuffsAreExtendedWhileTheyRunAndRestartedOnceEnded) {
    ToUseGoods(2, 600, false);
    Advance(TimeSpan::FromSeconds(100));
    ToUseGoods(2, 300, false);
    // The new 300 s are added to the full 600, not to the 500 still left, and the end is counted
    // from the first start.
    EXPECT_EQ(player().FindBuff(2)->BuffStamp, 900);
    EXPECT_EQ(player().FindBuff(2)->GetEndTime(), Start().AddSeconds(900));

    // Now 2100 s past the start, beyond the end at 900, so the buff starts afresh with 300 s in
    // the same list entry.
    Advance(TimeSpan::FromSeconds(2000));
    ToUseGoods(2, 300, false);
    EXPECT_EQ(player().FindBuff(2)->BuffStamp, 300);
    EXPECT_EQ(player().FindBuff(2)->GetStartTime(), Clock::UtcNow());
    EXPECT_EQ(player().BuffsList.size(), 1u);
}

TEST_F(EconomyTest, UsingGoodsTakesFromStockUnlessABuffMakesThemFree) {
    Give(900004, 1);
    EXPECT_FALSE(ToUseGoods(900004, 2, false));
    EXPECT_TRUE(ToUseGoods(900004, 1, false));
    EXPECT_EQ(Held(900004), 0);
    EXPECT_EQ(player().GetGoodsList().size(), 1u);  // A used-up entry stays.
    EXPECT_FALSE(ToUseGoods(900004, 1, false));
    EXPECT_FALSE(ToUseGoods(900005, 1, false));

    Give(5, 60);  // Buff 900004 for 60 s.
    // The stock is 0 here, so this succeeds through the buff alone and must not take the count
    // below zero.
    EXPECT_TRUE(ToUseGoods(900004, 1, false));
    EXPECT_EQ(Held(900004), 0);
    // Five is the number of ToUseGoods calls in this test, of which only two succeed, so refused
    // uses report a step as well.
    EXPECT_EQ(std::ranges::count(missions.steps, std::pair(MissionKind::BoostersUsed, 1)), 5);
}

TEST_F(EconomyTest, OnlyAnOwnedHeadIconCanBeWorn) {
    Give(300001, 1);
    Give(810002, 1);
    EXPECT_TRUE(ToUseGoods(810002, 1, false));
    EXPECT_EQ(player().GetHeadGoodsList()[0].Using, 0);
    EXPECT_EQ(player().GetHeadGoodsList()[1].Using, 1);

    // The list now lacks 810001. The refusal must come before the worn icon is taken off, or the
    // player would be left with none in use.
    player().SetHeadGoodsList({{.GoodsID = 810002, .Using = 1}});
    const int saves = LocalSaves();
    EXPECT_FALSE(ToUseGoods(810001, 1, false));
    EXPECT_EQ(player().GetHeadGoodsList()[0].Using, 1);
    EXPECT_EQ(LocalSaves(), saves);
}

TEST_F(EconomyTest, BuyingChargesTheFirstShopRowsPrice) {
    // Three cost 90 of the starting 500, so one costs 30.
    EXPECT_TRUE(ToBuyGoods(900004, 3));
    EXPECT_EQ(player().Gold, 410);
    EXPECT_EQ(Held(900004), 3);
    EXPECT_THAT(Tips(), ElementsAre("2001"));

    player().Gold = 10;
    EXPECT_FALSE(ToBuyGoods(900004, 1));
    // Cut to 32 bits, 30 times INT_MAX would come out as -30, which a balance of 10 covers.
    EXPECT_FALSE(ToBuyGoods(900004, INT_MAX));  // The price is not cut to 32 bits.
    EXPECT_EQ(player().Gold, 10);
    EXPECT_EQ(Held(900004), 3);

    // Shop row 5 sells goods that the goods table lacks, and nothing sells goods 1.
    const std::string before = ToJson(player());
    // Comparing the whole record as text also catches a half-done purchase, such as gold taken
    // before the goods turn out to be missing.
    EXPECT_FALSE(ToBuyGoods(123456, 1));
    EXPECT_FALSE(ToBuyGoods(1, 1));
    EXPECT_EQ(ToJson(player()), before);
}

TEST_F(EconomyTest, APaidRenameNeedsTheGold) {
    // A rename in stock is used up before gold is touched. Without one the price is 100, so 99 is
    // refused and the old name stays.
    player().ChangeRoleCount = 1;
    EXPECT_TRUE(SetRoleName("Bo", false));
    EXPECT_EQ(player().ChangeRoleCount, 0);
    EXPECT_EQ(player().Gold, 500);

    player().Gold = 99;
    EXPECT_FALSE(SetRoleName("Cy", false));
    EXPECT_EQ(player().RoleName, "Bo");
    player().Gold = 100;
    EXPECT_TRUE(SetRoleName("Cy", false));
    EXPECT_EQ(player().Gold, 0);
    EXPECT_EQ(player().ChangeRoleCount, 0);
}

TEST_F(EconomyTest, TheCardGoodsLookupMatchesOnlyCardGoods) {
    EXPECT_EQ(Global::GetGoodsCardDataVO(1)->ID, 300001);  // Goods 700001 also has Params "1".
}

}  // namespace
}  // namespace Tolva
