// A card's favour steps: a reached step pays its gold once, stays taken after a restart, and unreached ones wait.
#include "core/widgets/CommonItem.h"
#include "data/storage/StorageManager.h"
#include "game/controller/CardRouter.h"
#include "tests/game/RoadTest.h"
#include "windows/cards/CardDetailWindow.h"

namespace Tolva {
namespace {

class CardDetailTest : public RoadTest {
protected:
    CardDetailWindow& Detail() { return *Zone().cards.cardDetailWindow; }
    void OpenMiraWithFavour(int favour) {
        std::vector<CardData> cards = Player().GetCardList();
        cards[0].Favorable = favour;
        Player().SetCardList(cards);
        Do({"pref GetCard 1", "tap GameMainUI.CardBtn", "wait 1", "tap CardPage.GerenqingbaoBtn", "wait 0.6"});
        ASSERT_TRUE(Zone().cards.cardDetailWindow.IsOpen()) << "the profile button opens the card's page";
    }
};

TEST_F(CardDetailTest, AReachedStepPaysOnceAndStaysTakenAfterARestart) {
    Home(11);
    OpenMiraWithFavour(3);  // Exactly the first step.
    EXPECT_EQ(Detail().CurIndex, 0) << "the first step whose threshold is not below the favour";
    EXPECT_TRUE(IsShown("CardDetailWindow.GetBtn"));
    const int64_t gold = Player().Gold;
    Do({"tap CardDetailWindow.GetBtn", "wait 1"});
    EXPECT_EQ(Player().Gold, gold + 100) << "the step's gold";
    EXPECT_EQ(Player().GetCardList()[0].FavRewardId, std::vector<int>{0});
    EXPECT_FALSE(IsShown("CardDetailWindow.GetBtn"));
    EXPECT_EQ(TextOf("CardDetailWindow.LuckBtnLabel"), "Claimed");

    Detail().OnClickGetCardXld(1);
    EXPECT_FALSE(Detail().CommItemLists[1]->IconSprite1->GetNode().IsActiveSelf()) << "step 2 is not reached";
    EXPECT_FALSE(IsShown("CardDetailWindow.GetBtn"));

    Game().Restart();
    Do({"until UserLogin", "tap UserLogin.NextBtn", "until GameMainUI", "wait 1"});
    EXPECT_EQ(Player().GetCardList()[0].FavRewardId, std::vector<int>{0}) << "the claim survived";
    const int64_t after = Player().Gold;
    EXPECT_FALSE(StorageManager::GetCardFavReward(1, 0)) << "and cannot be paid again";
    EXPECT_EQ(Player().Gold, after);
}

}  // namespace
}  // namespace Tolva
