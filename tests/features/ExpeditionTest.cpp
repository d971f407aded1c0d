// The expedition: choosing a card, setting off, coming back on time or for gold, the claim and the album.
#include "core/time/GameClock.h"
#include "data/player/RoleData.h"
#include "data/tables/ExpeditionTables.h"
#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Picture.h"
#include "features/expedition/ExpeditionClaim.h"
#include "features/expedition/PictItem.h"
#include "features/expedition/YZPictWindow.h"
#include "features/expedition/YZSelectCardWindow.h"
#include "features/expedition/YuanZhengWindow.h"
#include "game/controller/ExpeditionRouter.h"
#include "tests/game/RoadTest.h"

namespace Tolva {
namespace {

// Follows a trip through the player's stored YZData: the chooser and its confirmation set the card
// and take the coins, the clock or a payment ends the trip, and the claim pays out and zeroes map
// and card. The fixture seeds that record; the tests drive the windows by taps and raised events,
// then read the record, the gold and the controls. The expedition window notices the time only at
// its ticks, so a clock jump is followed by a wait. Photos take a second path, from the claim
// through a Photo_ preference to the album's marks.
constexpr int Mira = 1, Nilo = 2, Harbour = 1, MiraAtTheHarbour = 500001;

class ExpeditionTest : public RoadTest {
protected:
    // A player who owns Nilo besides the partner Mira, with coins for two trips.
    void SetUp() override {
        Home(17);
        std::vector<CardData> cards = Player().GetCardList();
        cards.push_back({.ID = Nilo});
        Player().SetCardList(cards);
        YZData expedition = Player().GetYZData();
        // A trip takes 5, so 10 covers the test that sends Nilo off twice.
        expedition.YZGold = 10;
        Player().SetYZData(expedition);
    }
    // Opened through the router, without the home's button. The help has two pages, hence two
    // taps.
    void OpenExpedition() {
        Zone().expedition.OpenYuanZhengWindow();
        Do("wait 0.5");
        if (FindOpen("HelpUIWindow")) {
            Do({"tap HelpUIWindow.RightBtn", "wait 0.3", "tap HelpUIWindow.NextBtn", "wait 0.3"});
        }
        ASSERT_TRUE(FindOpen<YuanZhengWindow>());
    }
    YZData Expedition() { return Player().GetYZData(); }
    // Sends Nilo off through the chooser and the confirmation.
    void SendNilo() {
        Do({"tap YuanZhengWindow.PlayBtn", "wait 0.5"});
        const Ref<YZSelectCardWindow> chooser = FindOpen<YZSelectCardWindow>();
        ASSERT_TRUE(chooser);
        EXPECT_EQ(chooser->ShownCards().back(), Mira) << "the partner comes last";
        EXPECT_EQ(chooser->ShownCards().front(), Nilo) << "owned cards first";
        // Raised with Nilo's ID in place of taps on the card; CloseTwoBtn is then the button that
        // accepts the confirmation.
        chooser->Raise(YZSelectCardEvent::Confirm, {.IDType = Nilo});
        Do({"wait 0.5", "tap BoxMessageWindow.CloseTwoBtn", "wait 0.5"});
    }
};

TEST_F(ExpeditionTest, ACardSetsOffForFiveCoinsAndComesBackAfterEightHoursWithItsReward) {
    OpenExpedition();
    SendNilo();
    ASSERT_EQ(Expedition().CardID, Nilo);
    EXPECT_EQ(Expedition().YZGold, 5);
    EXPECT_TRUE(IsShown("YuanZhengWindow.TimeObj"));
    // The countdown may have ticked during the waits, so anything within the last minute below
    // eight hours passes too.
    EXPECT_THAT(TextOf("YuanZhengWindow.TimeLabel"),
                testing::AnyOf(testing::Eq("08:00:00"), testing::StartsWith("07:59:")));
    EXPECT_FALSE(IsShown("YuanZhengWindow.GetBtn"));
    EXPECT_TRUE(IsShown("YuanZhengWindow.HintLabel")) << "the countdown says what it counts";
    EXPECT_EQ(TextOf("YuanZhengWindow.HintLabel"), "Back in");
    EXPECT_FALSE(WindowRect(*FindControl("YuanZhengWindow.HintLabel"))
                     .Overlaps(WindowRect(*FindControl("YuanZhengWindow.TimeObj"))));
    Shot("expedition-away");
    // Called directly because the claim button is hidden; Claim must check the time itself.
    FindOpen<YuanZhengWindow>()->Claim();
    EXPECT_EQ(Expedition().CardID, Nilo) << "a claim before the end does nothing";

    const int64_t gold = Player().Gold;
    // Eight hours are 28800 seconds; one more puts the clock past the end, and the wait covers the
    // window's next tick.
    Do({"clock 28801", "wait 1.5"});
    EXPECT_EQ(TextOf("YuanZhengWindow.TimeLabel"), "00:00:00");
    EXPECT_FALSE(IsShown("YuanZhengWindow.HintLabel")) << "back already";
    Do({"tap YuanZhengWindow.GetBtn", "wait 2"});
    EXPECT_EQ(Expedition().MapID, 0);
    EXPECT_EQ(Expedition().CardID, 0);
    // The gold varies from claim to claim, so only its range from 10 to 100 is fixed.
    EXPECT_GE(Player().Gold, gold + 10);
    EXPECT_LE(Player().Gold, gold + 100);
    EXPECT_TRUE(FindOpen("YZGetPictWindow"));
    Shot("expedition-result");
    Do({"tap YZGetPictWindow.CloseBtn", "wait 0.3"});
    EXPECT_TRUE(IsShown("YuanZhengWindow.CardMask")) << "idle again with no card chosen";
}

TEST_F(ExpeditionTest, TheChooserShowsEachCardsHeadAndItsGreyFormForACardNotOwned) {
    OpenExpedition();
    Do({"tap YuanZhengWindow.PlayBtn", "wait 0.5"});
    const Ref<YZSelectCardWindow> chooser = FindOpen<YZSelectCardWindow>();
    ASSERT_TRUE(chooser);
    std::vector<std::string> heads;
    for (const auto& cell : chooser->GetNode().GetComponentsInChildren<YZCardCommonItem>()) {
        if (!cell->IsActiveSelf()) continue;
        heads.push_back(cell->Icon->GetSpriteName());
        EXPECT_TRUE(cell->Icon->GetAtlas()->Has(heads.back())) << heads.back();
        EXPECT_EQ(cell->Icon->GetColor(), White) << "the grey is the picture's own";
    }
    // Owned Nilo leads in colour, the two cards not owned follow as _gray sprites, and the partner
    // Mira closes the row.
    EXPECT_THAT(heads, testing::ElementsAre("nilo", "suzu_gray", "vesper_gray", "mira"));
    Shot("expedition-chooser");
}

TEST_F(ExpeditionTest, FinishingNowCostsGoldOnlyWhileTheTripStillRuns) {
    OpenExpedition();
    SendNilo();
    ASSERT_EQ(Expedition().CardID, Nilo);
    // A round sum well above the price, so the difference shows exactly what was charged.
    Player().Gold = 5000;
    // The trip ends now; the window sees it over at its next tick.
    Do({"tap YuanZhengWindow.PlayBtn", "wait 0.5", "tap BoxMessageWindow.CloseTwoBtn", "wait 1.5"});
    EXPECT_EQ(Player().Gold, 5000 - ExpeditionRouter::FinishNowPrice);
    EXPECT_TRUE(IsShown("YuanZhengWindow.GetBtn"));
    Do({"tap YuanZhengWindow.GetBtn", "wait 0.5", "tap YZGetPictWindow.CloseBtn", "wait 0.3"});
    // Read after the claim, which pays gold of its own.
    const int64_t afterClaim = Player().Gold;

    // The trip ends while the box is open: the box closes without charging.
    SendNilo();
    // The box was opened while the trip ran, so the charge must be decided when it is accepted,
    // not when it is shown.
    Do({"tap YuanZhengWindow.PlayBtn", "wait 0.5", "clock 28801", "tap BoxMessageWindow.CloseTwoBtn", "wait 1.5"});
    EXPECT_EQ(Player().Gold, afterClaim);
    EXPECT_FALSE(FindOpen("BoxMessageWindow"));
    EXPECT_TRUE(IsShown("YuanZhengWindow.GetBtn"));
}

// Digits 0 and 2 give 900001, 5 gives 900002, 8 gives 900003 and 9 gives 910008; 100 counts as 0
// and 45 as 5.
TEST(ExpeditionBoosterTest, TheLastDigitOfTheDrawPicksTheBooster) {
    EXPECT_EQ(ExpeditionClaim::BoosterOf(100), 900001);
    EXPECT_EQ(ExpeditionClaim::BoosterOf(2), 900001);
    EXPECT_EQ(ExpeditionClaim::BoosterOf(45), 900002);
    EXPECT_EQ(ExpeditionClaim::BoosterOf(78), 900003);
    for (const int draw : {9, 19, 99}) EXPECT_EQ(ExpeditionClaim::BoosterOf(draw), 910008) << draw;
}

TEST_F(ExpeditionTest, PhotosFoundShowInTheAlbumAndViewingClearsTheirMark) {
    // Claims until Mira's harbour photo turns up; one claim in five finds it.
    int found = 0;
    // Sixty misses in a row have a chance of 0.8 to the 60th power, under two in a million, so the
    // bound only stops a broken draw from looping forever.
    for (int trip = 0; trip < 60 && found == 0; ++trip) {
        // Set up anew on each pass, because a claim clears the map and the card.
        YZData expedition = Player().GetYZData();
        expedition.MapID = Harbour;
        expedition.CardID = Mira;
        // One second in the past, so the claim finds the trip over without moving the clock.
        expedition.EndTime = Global::GetCurUTCTime().AddSeconds(-1);
        Player().SetYZData(expedition);
        const auto reward = ExpeditionClaim::Claim();
        ASSERT_TRUE(reward);
        EXPECT_TRUE(reward->pictid == 0 || reward->pictid == MiraAtTheHarbour) << "only Mira's photos";
        found = reward->pictid;
    }
    ASSERT_EQ(found, MiraAtTheHarbour);
    // 1 marks a photo as new; viewing it in the album sets 0, which also takes the mark off the
    // group.
    EXPECT_EQ(Preferences::GetInt("Photo_500001"), 1);

    OpenExpedition();
    Do({"tap YuanZhengWindow.PictTabBtn", "wait 0.5"});
    EXPECT_TRUE(IsShown("YuanZhengWindow.SelectObj")) << "the first group marks its new photo";
    Do({"tap YuanZhengWindow.CellBtn", "wait 0.8"});
    const Ref<YZPictWindow> album = FindOpen<YZPictWindow>();
    ASSERT_TRUE(album);
    EXPECT_EQ(TextOf("YZPictWindow.PageLabel"), "1/2");
    EXPECT_EQ(TextOf("YZPictWindow.TitleLabel"), "Mira at the harbour");
    EXPECT_EQ(Preferences::GetInt("Photo_500001"), 0) << "seen";
    Shot("expedition-album");
    Do("tap YZPictWindow.RightBtn");
    EXPECT_EQ(TextOf("YZPictWindow.TitleLabel"), "???");
    Do("tap YZPictWindow.RightBtn");
    EXPECT_EQ(album->page, 2) << "the last page stops";
    Do({"tap YZPictWindow.CloseBtn", "wait 0.5"});
    EXPECT_FALSE(IsShown("YuanZhengWindow.SelectObj"));
}

TEST_F(ExpeditionTest, EachAlbumCellShowsItsGroupsPictureOverItsGreyForm) {
    OpenExpedition();
    Do({"tap YuanZhengWindow.PictTabBtn", "wait 0.5"});
    const auto pictureOf = [](const PictCell& cell, std::string_view control) -> std::string {
        const std::shared_ptr<Texture>& texture = cell.GetNode().Get<Picture>(control)->GetTexture();
        // A missing texture gives an empty name, so the comparison fails with a message instead of
        // on a null.
        return texture ? texture->GetName() : "";
    };
    std::vector<Ref<PictCell>> shown;
    for (const Ref<PictCell>& cell : FindOpen<YuanZhengWindow>()->GetNode().GetComponentsInChildren<PictCell>()) {
        if (cell->GetNode().IsActiveInHierarchy()) shown.push_back(cell);
    }
    const auto groups = Global::GetPictDataLists();
    // The loop pairs cells and groups by index, so the counts must agree first.
    ASSERT_EQ(shown.size(), groups.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(groups[i]->Icon);
        EXPECT_THAT(pictureOf(*shown[i], "CellBtn/IconTexture"), testing::EndsWith("PictTitle/" + groups[i]->Icon));
        EXPECT_THAT(pictureOf(*shown[i], "CellBtn/IconTexture1"),
                    testing::EndsWith("PictTitle/" + groups[i]->Icon + "g"));
    }
    Shot("expedition-album-tab");
}

}  // namespace
}  // namespace Tolva
