// The card page's carousel, its badges and buttons, and the partner that the home screen and the board show.
#include "core/audio/Music.h"
#include "core/character/Live2DAniManager.h"
#include "data/tables/Cards.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/home/CardPage.h"
#include "game/home/GameMainUI.h"
#include "tests/game/RoadTest.h"
#include "tools/driver/SceneQueries.h"
#include "windows/cards/CardSelectItem.h"

namespace Tolva {
namespace {

// Turns the card page's carousel by arrows and drags and checks the viewed card, the three slots
// round it, and the partner's model on the home screen and the board. Most tests start from
// OpenCards, which replaces the player's list and opens the page; the first one instead plays
// level 10 and follows the guide there. A move takes time and further arrow taps are ignored until
// it is over, so the tests wait 0.6 after a turn before reading the result. The card count gives
// the wrap: to the left of card 1 comes card 4.
constexpr int Cards = 4;  // Collectable cards in the table.

class CardPageTest : public RoadTest {
protected:
    // At level 11 with Mira as the partner and Nilo, and the card page open on the partner.
    void OpenCards(std::vector<CardData> cards = {{.Goodid = 1, .ID = 1, .Using = 1, .number = 1},
                                                  {.Goodid = 2, .ID = 2, .isAnimal = 1, .number = 1}}) {
        Home(11);
        // Replaces the whole list before the tab is tapped, so the page opens on exactly these
        // cards. With the default list, cards 3 and 4 are not owned.
        Player().SetCardList(cards);
        Do({"pref GetCard 1", "tap GameMainUI.CardBtn", "wait 1"});
        ASSERT_EQ(Frame().CurUIType, GameMainType::CardSelect);
    }
    // Finds the main screen again at each call and uses it unchecked, so it must be open. Page()
    // goes through it and has the same need.
    GameMainUI& Frame() { return *FindOpen<GameMainUI>(); }
    CardPage& Page() { return *Frame().cardPage; }
    // Gives the card IDs from left to right, with the viewed card in the middle at index 1.
    // Viewing card 1 of 4, for example, gives 4, 1, 2.
    std::vector<int> SlotCards() {
        std::vector<int> ids;
        for (const auto& slot : Page().ListItem) ids.push_back(slot->cd->ID);
        return ids;
    }
};

TEST_F(CardPageTest, ClearingLevelTenLeadsThroughItsGuideOntoTheNewCard) {
    Home(10);
    StartLevel();
    Do({"autoplay", "until MatchGameClear 10", "wait 6", "tap MatchGameClear.CloseBtn", "until GameMainUI 10",
        "wait 3"});
    EXPECT_EQ(Player().CurNumber, 11);
    ASSERT_TRUE(IsShown("GameMainUI.NewCardMaskObj")) << "the card tab's guide";
    Do({"tap GameMainUI.NewCardMaskBtn", "wait 1"});
    EXPECT_FALSE(IsShown("GameMainUI.NewCardMaskObj"));
    // The fallback of 1 differs from the expected 0, so the check also fails if the guide never
    // wrote the preference.
    EXPECT_EQ(Preferences::GetInt("NewCardControl", 1), 0);
    ASSERT_TRUE(FindOpen("HelpUIWindow")) << "the card page explains itself";
    int pages = 0;
    // The limit of 10 makes a help window that never closes fail the check below instead of
    // looping for ever.
    while (FindOpen("HelpUIWindow") && pages < 10) {
        // Taps whichever of the two buttons is on show, so the loop needs no fixed number of
        // pages.
        Do({IsShown("HelpUIWindow.NextBtn") ? "tap HelpUIWindow.NextBtn" : "tap HelpUIWindow.RightBtn", "wait 0.5"});
        ++pages;
    }
    EXPECT_FALSE(FindOpen("HelpUIWindow"));
    EXPECT_GE(pages, 2);
    EXPECT_EQ(Preferences::GetInt("GetCard", 0), 1) << "and only once";
    EXPECT_EQ(Frame().CurUIType, GameMainType::CardSelect);
    EXPECT_EQ(Page().CurCardid, 2) << "on the card just won";
    EXPECT_TRUE(Global::GetCurCardData(2)) << "which is owned";
}

TEST_F(CardPageTest, TheCarouselWrapsBothWaysAndItsSlotsFollow) {
    OpenCards();
    EXPECT_EQ(Page().CurCardid, 1) << "the page opens on the partner";
    EXPECT_EQ(SlotCards(), (std::vector<int>{Cards, 1, 2})) << "card 1 sits between the last card and card 2";

    Do({"tap CardPage.LeftCardBtn", "wait 0.6"});
    EXPECT_EQ(Page().CurCardid, Cards) << "before card 1 comes the last";
    // The slots move along with the wrap: viewing card 4 puts 3 on its left and 1 on its right.
    EXPECT_EQ(SlotCards(), (std::vector<int>{Cards - 1, Cards, 1}));
    EXPECT_EQ(Page().CurCardSelectIndex, 2);

    const std::vector<std::string_view> clips{"LeftOne", "LeftTwo", "LeftThree"};
    std::vector<std::string> played;
    for (int move = 0; move < 3; ++move) {
        Do("tap CardPage.RightCardBtn");
        // Read straight after the tap, while the move's clip is the current state; the wait that
        // lets the move finish comes afterwards.
        played.emplace_back(Page().CardSelectAni->GetCurrentState());
        Do("wait 0.6");
    }
    EXPECT_EQ(Page().CurCardid, 3);
    // Three moves to the right go from card 4 over 1 and 2 to 3, while the index, which has three
    // phases, comes round to 2 again.
    EXPECT_EQ(Page().CurCardSelectIndex, 2) << "back where the left move left it";
    EXPECT_EQ(played, (std::vector<std::string>{"LeftThree", "LeftOne", "LeftTwo"}));
}

TEST_F(CardPageTest, AnOwnedCardGreetsInItsOwnVoiceAndOneNotOwnedIsSilent) {
    OpenCards();
    // Gives an empty string when the source has no clip, so silence can be compared like a name.
    const auto voice = [] { return Global::Live2DAudioSource->clip ? Global::Live2DAudioSource->clip->Name() : ""; };
    // Emptied first, so that a clip left from opening the page on Mira cannot pass for the
    // greeting of the next card.
    Global::Live2DAudioSource->Clear();
    Do({"tap CardPage.RightCardBtn", "wait 0.6"});
    ASSERT_EQ(Page().CurCardid, 2);
    // Only the beginning is compared, which leaves open which of his talk clips is played.
    EXPECT_THAT(voice(), testing::StartsWith("voice_nilootter_talk")) << "Nilo, in his otter form";
    Global::Live2DAudioSource->Clear();
    Do({"tap CardPage.RightCardBtn", "wait 0.6"});
    EXPECT_EQ(voice(), "") << "a card not yet owned says nothing";
}

TEST_F(CardPageTest, AnArrowTappedDuringAMoveChangesNothing) {
    OpenCards();
    Do("tap CardPage.RightCardBtn");
    // No time is left between the two taps, so this one falls into the first move. Had it counted,
    // the page would end on card 3.
    Do("tap CardPage.RightCardBtn");
    Do("wait 0.6");
    EXPECT_EQ(Page().CurCardid, 2);
    EXPECT_EQ(SlotCards(), (std::vector<int>{1, 2, 3}));
}

TEST_F(CardPageTest, ACardNotOwnedIsDarkAndLockedWithoutButtons) {
    OpenCards();
    // Two turns from card 1 lead to card 3, which is not in the player's list.
    Do({"tap CardPage.RightCardBtn", "wait 0.6", "tap CardPage.RightCardBtn", "wait 0.6"});
    ASSERT_EQ(Page().CurCardid, 3);
    EXPECT_EQ(Page().CardSelectIcon->GetSpriteName(), "unlock");
    EXPECT_TRUE(Page().ListItem[1]->Lock->IsActiveSelf());
    EXPECT_TRUE(Page().ListItem[1]->Mask->IsActiveSelf());
    for (std::string_view button : {"TongXingBtn", "WuyuBtn", "GerenqingbaoBtn", "ChangeCardBtn", "HideCardBtn"}) {
        EXPECT_FALSE(IsShown(fmt::format("CardPage.{}", button))) << button;
    }
    // The model on show is the viewed card's even though it is locked, not the partner's.
    EXPECT_EQ(Frame().ModelAni->GetAssetBundleName(), "SuzuRabbit");
}

TEST_F(CardPageTest, ANewPartnerIsSavedAndShownOnHomeAndBoard) {
    OpenCards();
    // Mira is the partner already, so the button answers with a tip and changes nothing.
    Do({"tap CardPage.TongXingBtn", "wait 0.5"});
    EXPECT_TRUE(FindOpen("FlyTipsWindow")) << "the partner is already the partner";

    Do({"wait 3", "tap CardPage.RightCardBtn", "wait 0.6", "tap CardPage.TongXingBtn", "wait 0.5"});
    // CloseTwoBtn is the button that confirms the question; the change is made only after it.
    Do({"tap BoxMessageWindow.CloseTwoBtn", "wait 0.5"});
    const auto cards = Player().GetCardList();
    // Both entries are checked, because the mark has to leave the old partner as well as reach the
    // new one.
    EXPECT_EQ(cards[0].Using, 0);
    EXPECT_EQ(cards[1].Using, 1);
    EXPECT_EQ(TextOf("CardPage.TongXingLabel"), "With You");
    EXPECT_EQ(Page().CardSelectIcon->GetSpriteName(), "check");

    Do({"tap GameMainUI.MainBtn", "wait 1"});
    EXPECT_EQ(Frame().ModelAni->GetAssetBundleName(), "NiloOtter") << "the home screen shows the new partner";
    StartLevel();
    // The board is checked through the dump of the scene tree, where the partner appears as a
    // sprite name.
    EXPECT_NE(Do("tree").ToString().find(R"("sprite":"nilo_otter")"), std::string::npos) << "and so does the board";
}

TEST_F(CardPageTest, TheFormSwitchWaitsForItsFavour) {
    // A favour of 9 is one short of the 10 that opens the switch; the second half of the test uses
    // exactly 10.
    OpenCards({{.Goodid = 1, .ID = 1, .Using = 1, .isAnimal = 1, .Favorable = 9, .number = 1}});
    EXPECT_FALSE(IsShown("CardPage.ChangeCardBtnIcon"));
    Do({"tap CardPage.ChangeCardBtn", "wait 0.5"});
    EXPECT_FALSE(FindOpen("BoxMessageWindow")) << "below the favour the button asks nothing";

    Player().SetCardList({{.Goodid = 1, .ID = 1, .Using = 1, .isAnimal = 1, .Favorable = 10, .number = 1}});
    // The list was replaced while the page was open, so the page is refreshed by hand before the
    // icon is checked.
    Page().RefreshCard();
    EXPECT_TRUE(IsShown("CardPage.ChangeCardBtnIcon"));
    Do({"tap CardPage.ChangeCardBtn", "wait 0.5", "tap BoxMessageWindow.CloseTwoBtn", "wait 0.5"});
    EXPECT_EQ(Player().GetCardList()[0].isAnimal, 0);
    EXPECT_EQ(Frame().ModelAni->GetAssetBundleName(), "Mira");
}

TEST_F(CardPageTest, AFormSwitchIsKeptAcrossARestart) {
    OpenCards({{.Goodid = 1, .ID = 1, .Using = 1, .isAnimal = 1, .Favorable = 10, .number = 1}});
    Do({"tap CardPage.ChangeCardBtn", "wait 0.5", "tap BoxMessageWindow.CloseTwoBtn", "wait 0.5"});
    ASSERT_EQ(Player().GetCardList()[0].isAnimal, 0);
    // The game is restarted right after the switch, so the new form survives only if the switch
    // itself saves it and does not leave that to a later move.
    Game().Restart();
    Do({"until UserLogin", "tap UserLogin.NextBtn", "until GameMainUI", "wait 1"});
    EXPECT_EQ(Player().GetCardList()[0].isAnimal, 0) << "with no carousel move after the switch";
}

// Hiding the page stops the carousel's clip; when it comes back the carousel must stand ready for the next move, with
// the viewed card in the middle slot, whatever phase the moves before had left it in.
TEST_F(CardPageTest, TheCarouselStillTurnsAfterTheFullScreenView) {
    OpenCards();
    const auto fullScreenAndBack = [this] {
        Do({"tap CardPage.HideCardBtn", "wait 0.5", "tap CardPage.ShowCardBtn", "wait 0.5"});
        ASSERT_TRUE(Page().isShow);
    };
    // Gives the middle slot's card and its horizontal place. An x of 0 is the centre, so the pair
    // shows both that the card is right and that the slot stands where it should.
    const auto centred = [this] {
        const CardSelectItem& centre = *Page().ListItem[1];
        return std::pair{centre.cd->ID, centre.GetNode().GetLocalPosition().x};
    };
    // Starts at the middle slot's centre, measured anew each time in window coordinates, and moves
    // sideways by dx; a negative dx drags to the left.
    const auto drag = [this](float dx) {
        const Rect slot = WindowRect(Page().ListItem[1]->GetNode());
        const Vec2 from = (slot.min + slot.max) / 2.0f;
        Do({fmt::format("drag {} {} {} {}", from.x, from.y, from.x + dx, from.y), "wait 0.6"});
    };

    Do({"tap CardPage.RightCardBtn", "wait 0.6"});
    ASSERT_EQ(Page().CurCardid, 2);
    // Without a shifted phase the test would prove little, since a reset to the starting position
    // would then look the same as no reset.
    ASSERT_NE(Page().CurCardSelectIndex, 1) << "the carousel stands in another phase than at the start";
    fullScreenAndBack();
    EXPECT_EQ(centred(), (std::pair{2, 0.0f})) << "the viewed card's slot stands in the middle";

    Do({"tap CardPage.LeftCardBtn", "wait 0.6"});
    EXPECT_EQ(Page().CurCardid, 1) << "the left arrow turns";
    fullScreenAndBack();
    Do({"tap CardPage.RightCardBtn", "wait 0.6"});
    EXPECT_EQ(Page().CurCardid, 2) << "and the right one";
    fullScreenAndBack();
    // From card 2 the leftward drag gives 3 and the rightward one gives 2 again, so both
    // directions are tried and the page ends where it was.
    drag(-200);
    EXPECT_EQ(Page().CurCardid, 3) << "a leftward drag on a slot shows the next card";
    drag(200);
    EXPECT_EQ(Page().CurCardid, 2) << "a rightward one the card before";
    EXPECT_EQ(SlotCards(), (std::vector<int>{1, 2, 3}));

    fullScreenAndBack();
    // The page is hidden once more after all the turning, to show that the button has not been
    // left dead by the earlier round trips.
    Do({"tap CardPage.HideCardBtn", "wait 0.5"});
    EXPECT_FALSE(Page().isShow) << "the full-screen button answers again";
    EXPECT_FALSE(IsShown("CardPage.CardObj"));
}

// The state flag and the visible controls are checked together, going out and coming back, so that
// the two cannot drift apart unnoticed.
TEST_F(CardPageTest, FullScreenHidesThePageUntilBack) {
    OpenCards();
    Do({"tap CardPage.HideCardBtn", "wait 0.3"});
    EXPECT_FALSE(IsShown("CardPage.CardObj"));
    EXPECT_FALSE(Page().isShow);
    Do({"tap CardPage.ShowCardBtn", "wait 0.5"});
    EXPECT_TRUE(IsShown("CardPage.CardObj"));
    EXPECT_TRUE(IsShown("CardPage.HideCardBtn"));
}

}  // namespace
}  // namespace Tolva
