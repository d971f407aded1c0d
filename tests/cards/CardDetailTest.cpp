// A card's favour steps: a reached step pays its gold once, stays taken after a restart, and unreached ones wait.
#include "core/text/Languages.h"
#include "core/widgets/CommonItem.h"
#include "data/storage/StorageManager.h"
#include "data/tables/Goods.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/Sprite.h"
#include "game/controller/CardRouter.h"
#include "tests/game/RoadTest.h"
#include "windows/cards/CardDetailWindow.h"
#include "windows/cards/XLDWindow.h"

namespace Tolva {
namespace {

// Drives a card's favour page and its trust window by taps, then compares what they show with the
// player's gold and saved card list. The tests begin with Home(11), write a favour value into the
// first card of the list, and only then open a window, because that value decides which step is
// reached. Claims from either window end in the same FavRewardId list, which holds step indices
// counted from 0. Where a test changes the list behind an open window, it calls the window's
// refresh itself before reading the screen again.
class CardDetailTest : public RoadTest {
protected:
    // Looks the window up at each call, so nothing is held across a close or a restart. Call it
    // while the page is open.
    CardDetailWindow& Detail() { return *Zone().cards.cardDetailWindow; }
    // The path is relative to the page. The control must exist and carry a Sprite, since neither
    // lookup is checked before it is used.
    static std::string SpriteOf(std::string_view path) {
        return FindControl(fmt::format("CardDetailWindow.{}", path))->GetComponent<Sprite>()->GetSpriteName();
    }
    // The texts of the labels under a control, in the order of the tree.
    static std::vector<std::string> TextsUnder(std::string_view path) {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : FindControl(path)->GetComponentsInChildren<Label>())
            texts.push_back(label->GetText());
        return texts;
    }
    void OpenMiraWithFavour(int favour) {
        // This is a copy of the list, so the edit counts for nothing until SetCardList writes it
        // back, and that has to happen before the page opens and picks its step.
        std::vector<CardData> cards = Player().GetCardList();
        cards[0].Favorable = favour;
        Player().SetCardList(cards);
        // With GetCard at 1 the card page takes its explanation as already given, so no help
        // window lies over the buttons tapped next.
        Do({"pref GetCard 1", "tap GameMainUI.CardBtn", "wait 1", "tap CardPage.GerenqingbaoBtn", "wait 0.6"});
        // A failed ASSERT leaves this helper only; the calling test still runs on.
        ASSERT_TRUE(Zone().cards.cardDetailWindow.IsOpen()) << "the profile button opens the card's page";
    }
};

TEST_F(CardDetailTest, AReachedStepPaysOnceAndStaysTakenAfterARestart) {
    Home(11);
    OpenMiraWithFavour(3);  // Exactly the first step.
    EXPECT_EQ(Detail().CurIndex, 0) << "the first step whose threshold is not below the favour";
    EXPECT_TRUE(IsShown("CardDetailWindow.GetBtn"));
    // Gold is read just before the tap, so the check is on the difference of 100 and not on what
    // the player starts with.
    const int64_t gold = Player().Gold;
    Do({"tap CardDetailWindow.GetBtn", "wait 1"});
    EXPECT_EQ(Player().Gold, gold + 100) << "the step's gold";
    EXPECT_EQ(Player().GetCardList()[0].FavRewardId, std::vector<int>{0});
    EXPECT_FALSE(IsShown("CardDetailWindow.GetBtn"));
    EXPECT_EQ(TextOf("CardDetailWindow.LuckBtnLabel"), "Claimed");

    // The claim button is hidden by now, so the handler is called directly. Index 1 is the second
    // step, whose threshold is 8, and with a favour of 3 the call must leave it unclaimed.
    Detail().OnClickGetCardXld(1);
    EXPECT_FALSE(Detail().CommItemLists[1]->IconSprite1->GetNode().IsActiveSelf()) << "step 2 is not reached";
    EXPECT_FALSE(IsShown("CardDetailWindow.GetBtn"));

    // The restart drops the state in memory, so the list read after login shows what was really
    // saved.
    Game().Restart();
    Do({"until UserLogin", "tap UserLogin.NextBtn", "until GameMainUI", "wait 1"});
    EXPECT_EQ(Player().GetCardList()[0].FavRewardId, std::vector<int>{0}) << "the claim survived";
    // Read again after the restart, so that only the refused claim lies between this reading and
    // the next.
    const int64_t after = Player().Gold;
    EXPECT_FALSE(StorageManager::GetCardFavReward(1, 0)) << "and cannot be paid again";
    EXPECT_EQ(Player().Gold, after);
}

// Opening the page works as a toggle: a call while it is open closes it, and the handle itself
// must then be empty, not merely closed.
TEST_F(CardDetailTest, OpeningTheCardPageAgainClosesIt) {
    Home(11);
    OpenMiraWithFavour(3);
    Zone().cards.OpenCardDetailWindow(1);
    Do("wait 0.1");
    EXPECT_FALSE(Zone().cards.cardDetailWindow) << "the second opening closes the page and makes none";
    EXPECT_FALSE(FindOpen("CardDetailWindow"));
    Zone().cards.OpenCardDetailWindow(1);
    Do("wait 0.1");
    EXPECT_TRUE(Zone().cards.cardDetailWindow.IsOpen()) << "and the third opens it again";
}

TEST_F(CardDetailTest, TheTrustWindowShowsTheNextTargetAndClaimsThroughTheSameRecord) {
    Home(11);
    std::vector<CardData> cards = Player().GetCardList();
    cards[0].Favorable = 8;  // The second threshold exactly.
    // Step 0 is entered as claimed by hand, so the first row starts out claimed without its gold
    // being paid in this test.
    cards[0].FavRewardId = {0};
    Player().SetCardList(cards);
    Zone().cards.OpenXLDWindow(1);
    Do("wait 0.5");
    XLDWindow& trust = *Zone().cards.xldWindow;
    EXPECT_EQ(TextOf("XLDWindow.SliderLabel"), "8/15") << "a threshold reached points to the following one";
    // Reads a row's state afresh at each call, so it can be used before and after a claim. EndObj
    // is tested first, so a claimed row counts as claimed whatever its claim button shows.
    const auto state = [&](int i) {
        const XLDItem& row = *trust.XLDlists[i];
        return row.EndObj->IsActiveSelf() ? "claimed" : row.GetObj->IsActiveSelf() ? "claim" : "locked";
    };
    EXPECT_EQ(state(0), std::string("claimed"));
    // A favour of 8 meets the second threshold of 8 but not the third of 15, which gives one row
    // in each of the three states.
    EXPECT_EQ(state(1), std::string("claim"));
    EXPECT_EQ(state(2), std::string("locked"));
    Shot("trust-window");

    const int64_t gold = Player().Gold;
    Do({"tap XLDWindow.XLDItem[1]/GetBtn", "wait 1"});
    EXPECT_EQ(Player().Gold, gold + 200);
    EXPECT_EQ(state(1), std::string("claimed"));

    // The list is fetched again because the claim has just added step 1 to it. Writing back the
    // older copy, with {0} alone, would undo that claim.
    cards = Player().GetCardList();
    cards[0].Favorable = 99;
    Player().SetCardList(cards);
    // The favour was changed behind the open window, so the refresh is called by hand before the
    // label is read.
    trust.RefreshWindow();
    EXPECT_EQ(TextOf("XLDWindow.SliderLabel"), "99/40") << "past every threshold, the maximum";
}

TEST_F(CardDetailTest, TheProfileShowsTheCardsNameThingsAndPortraitOfItsForm) {
    Home(11);
    OpenMiraWithFavour(0);
    // Gives "none" for a picture without a texture, so a missing one fails the comparison with a
    // readable message instead of a null access.
    const auto picture = [](std::string_view name) {
        const auto texture =
            FindControl(fmt::format("CardDetailWindow.{}", name))->GetComponent<Picture>()->GetTexture();
        return texture ? texture->GetName() : std::string("none");
    };
    // Only the end of the name is compared, so whatever stands before it in the texture's name
    // does not matter.
    const auto ends = [](const std::string& text, std::string_view end) { return text.ends_with(end); };
    EXPECT_TRUE(IsShown("CardDetailWindow.XLDObj")) << "the favour view comes first";
    // The pictures belong to the profile, so the test switches to that view before it reads them.
    Do({"tap CardDetailWindow.ChangeXLDBtn", "wait 0.5"});
    EXPECT_TRUE(IsShown("CardDetailWindow.DetailObj"));
    EXPECT_FALSE(IsShown("CardDetailWindow.XLDObj"));
    const std::pair<std::string_view, std::string_view> shown[] = {
        {"Tex1", "name_mira"},  {"Tex6", "name_mira"},   {"Tex2", "keepsake_mira"},
        {"Tex3", "treat_mira"}, {"Tex4", "colour_mira"}, {"Tex5", "portrait_mira_fox"},
    };
    for (const auto& [widget, name] : shown)
        EXPECT_TRUE(ends(picture(widget), name)) << widget << ": " << picture(widget);

    std::vector<CardData> cards = Player().GetCardList();
    // Mira begins in her fox form; 0 selects the other one.
    cards[0].isAnimal = 0;
    Player().SetCardList(cards);
    Detail().RefreshCardDetail(1);
    // The comparison does tell the forms apart: "portrait_mira_fox" does not end with
    // "portrait_mira", so a portrait left unchanged would fail here.
    EXPECT_TRUE(ends(picture("Tex5"), "portrait_mira")) << "the other form's portrait: " << picture("Tex5");
    Do({"tap CardDetailWindow.ChangeDetailBtn", "wait 0.5"});
    EXPECT_TRUE(IsShown("CardDetailWindow.XLDObj"));
    EXPECT_FALSE(IsShown("CardDetailWindow.DetailObj"));
}

// A step with goods besides its gold shows them in the slot beside the gold; the view switch keeps its own icon on
// every step and on the profile.
TEST_F(CardDetailTest, AStepsGoodsRewardShowsInItsSlotAndTheSwitchKeepsItsIcon) {
    Home(11);
    OpenMiraWithFavour(0);
    // Taken before a step is picked, as the value the switch's icon must still have after both
    // steps and after the change of view.
    const std::string info = SpriteOf("ChangeXLDBtn/Icon");
    // The goods are looked up in the card's own table row, at the same index as the step tapped
    // below, so the test follows the table if the reward changes.
    const auto plane = Global::GetGoodsDataVO(Global::GetCardDataVO(1)->FavOtherReward[1]);
    ASSERT_TRUE(plane);
    Do({"tap CardDetailWindow.CommonItem[1]/OnClickBtn", "wait 0.3"});
    // The slot and icon checks below mean something only if the tap really selected step 1, so a
    // miss ends the test here.
    ASSERT_EQ(Detail().CurIndex, 1);
    EXPECT_TRUE(IsShown("CardDetailWindow.IconObj"));
    EXPECT_EQ(SpriteOf("IconObj/Icon"), plane->Icon) << "the second step's goods";
    EXPECT_EQ(SpriteOf("ChangeXLDBtn/Icon"), info);
    // Going back from a step with goods to one without shows that the slot is hidden again, not
    // just left empty at the start.
    Do({"tap CardDetailWindow.CommonItem[0]/OnClickBtn", "wait 0.3"});
    EXPECT_FALSE(IsShown("CardDetailWindow.IconObj")) << "the first step pays gold alone";
    Do({"tap CardDetailWindow.ChangeXLDBtn", "wait 0.5"});
    EXPECT_EQ(SpriteOf("ChangeXLDBtn/Icon"), info);
}

// The profile's captions, its close button, and its texts with their written line breaks made real; the board's
// skip and reshuffle buttons keep their own words.
TEST_F(CardDetailTest, TheProfileReadsItsCaptionsAndBreaksItsLines) {
    Home(11);
    EXPECT_EQ(Global::GetLanguagesStr(6146), "Birthday");
    EXPECT_EQ(Global::GetLanguagesStr(6147), "Likes");
    OpenMiraWithFavour(0);
    Do({"tap CardDetailWindow.ChangeXLDBtn", "wait 0.5"});
    const std::vector<std::string> texts = TextsUnder("CardDetailWindow.DetailObj");
    // Guards the fixed indices 0 and 2 below, which rely on the labels coming in tree order.
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], "Birthday");
    EXPECT_EQ(texts[2], "Likes");
    EXPECT_TRUE(std::ranges::any_of(texts, [](const std::string& t) { return t.find('\n') != std::string::npos; }))
        << "the description is written in two paragraphs";
    // A line break left as the two characters backslash and n would still contain the backslash,
    // so no label may have one.
    EXPECT_TRUE(std::ranges::none_of(texts, [](const std::string& t) { return t.find('\\') != std::string::npos; }));
    EXPECT_TRUE(IsShown("CardDetailWindow.CloseBtn2")) << "the profile has a close button of its own";
    EXPECT_FALSE(IsShown("CardDetailWindow.CloseBtn1")) << "in place of the favour view's";
    Do({"tap CardDetailWindow.CloseBtn2", "wait 0.5"});
    EXPECT_FALSE(Zone().cards.cardDetailWindow);

    Do({"tap GameMainUI.MainBtn", "wait 1"});
    StartLevel();
    // Comparing whole vectors also checks the count: a second label under the button would fail,
    // even with the right word in the first.
    EXPECT_EQ(TextsUnder("MatchManager.SkipBtn"), std::vector<std::string>{"Skip"}) << "the board's own words";
    EXPECT_EQ(TextsUnder("MatchManager.PropBoard"), std::vector<std::string>{"Shuffle"});
}

}  // namespace
}  // namespace Tolva
