// Members helping each other with stamina, across three players of one server.
#include "core/text/GoldText.h"
#include "tests/guild/GuildTest.h"

namespace Tolva {
namespace {

// Plays the guild tab as three players in turn: the founder asks for stamina, two new members join
// and help, and the founder returns after each help to collect. Steps go through taps on the
// interface, and results are compared with numbers read just before the tap. The helpers expect
// the ask in row 0 of the list, so the guild must exist and the ask must be sent before they run.
class StaminaHelpTest : public GuildTest {
protected:
    // Into the guild that the first player founded, through a search for its name.
    void JoinFirstGuild() {
        OpenGuildTab();
        Do({"tap GameMainUI.GuildSearchGuildListBtn", "wait 0.5", "tap GameMainUI.SearchInput", "type TideCrew",
            "tap GameMainUI.SearchBtn", "wait 0.5", "tap GameMainUI.SearchRow[0]/TeamWatchBtn", "wait 0.5",
            "tap GuildAddWindow.JoinBtn", "wait 1"});
        ASSERT_TRUE(IsShown("GameMainUI.GuildMainUIObj"));
    }
    // A new member helps the first player's ask, and earns its gold.
    void HelpAsANewMember(const TemporaryFolder& folder) {
        BecomeNewPlayer(folder, 25);
        JoinFirstGuild();
        ASSERT_TRUE(IsShown("GameMainUI.StaminaRow[0]/OtherHelpBtn"));
        // Read before the tap, so the check is on the gain of 5 and holds whatever gold a new
        // player starts with.
        const int64_t gold = Player().Gold;
        Do({"tap GameMainUI.StaminaRow[0]/OtherHelpBtn", "wait 0.5"});
        EXPECT_EQ(Player().Gold, gold + 5);
        EXPECT_EQ(TextOf("OtherTitleUI.GoldLabel"), FormatGold(gold + 5)) << "the bar shows it at once";
        EXPECT_TRUE(IsShown("GameMainUI.StaminaRow[0]/OtherHelpedObj"));
    }
    // The argument only labels a failure. The expected gain is 1 on both calls: after the second
    // help it is 1 and not 2, so the first help is not paid again.
    void CollectAsFounder(int helped) {
        BecomeAgain(first_);
        OpenGuildTab();
        ASSERT_TRUE(IsShown("GameMainUI.StaminaRow[0]/MyGetBtn")) << "after help " << helped;
        const int stamina = Player().TiLi;
        Do({"tap GameMainUI.StaminaRow[0]/MyGetBtn", "wait 1"});
        EXPECT_EQ(Player().TiLi, stamina + 1) << "each help gives one stamina, once";
        EXPECT_TRUE(IsShown("GameMainUI.StaminaRow[0]/MyNoneObj")) << "nothing is left to collect";
        EXPECT_FALSE(IsShown("GameMainUI.StaminaRow[0]/MyGetBtn"));
    }
};

TEST_F(StaminaHelpTest, AnAskStartsTheCoolDownHelpingPaysAndEveryHelpIsCollectedExactlyOnce) {
    Home(25);
    CreateGuild("TideCrew");
    ASSERT_TRUE(IsShown("GameMainUI.ToSendBtn"));
    Do({"tap GameMainUI.ToSendBtn", "wait 1"});
    EXPECT_FALSE(IsShown("GameMainUI.SendObj"));
    EXPECT_TRUE(IsShown("GameMainUI.SendLuckObj"));
    // The label shows no seconds and time passes before it is read, so both sides of the minute
    // boundary count.
    EXPECT_THAT(TextOf("GameMainUI.SendLuckLabel"), testing::MatchesRegex("(3H59M|4H0M)"));
    EXPECT_TRUE(IsShown("GameMainUI.StaminaRow[0]/MyNoneObj")) << "the new ask has no help yet";

    const TemporaryFolder second, third;
    HelpAsANewMember(second);
    CollectAsFounder(1);
    HelpAsANewMember(third);
    CollectAsFounder(2);
}

TEST_F(StaminaHelpTest, ANewcomersGiftIsTakenOnceAndPaysItsGold) {
    Home(25);
    OpenGuildTab();
    Do({"tap GameMainUI.GuildRow[0]/TeamWatchBtn", "wait 0.5", "tap GuildAddWindow.JoinBtn", "wait 1"});
    ASSERT_TRUE(IsShown("GameMainUI.StaminaRow[0]/GiftGetBtn")) << "the leader greets every newcomer";
    const int64_t gold = Player().Gold;
    // The amount comes from the row itself, so the test needs no fixed gift. A label that doesn't
    // start with a number makes stoi throw, which fails the test.
    const int gift = std::stoi(TextOf("GameMainUI.StaminaRow[0]/GiftCountLabel"));
    Do({"tap GameMainUI.StaminaRow[0]/GiftGetBtn", "wait 1"});
    EXPECT_EQ(Player().Gold, gold + gift);
    EXPECT_TRUE(FindOpen("GetGoodsWindow"));
    EXPECT_TRUE(IsShown("GameMainUI.StaminaRow[0]/GiftTakenObj"));
    EXPECT_FALSE(IsShown("GameMainUI.StaminaRow[0]/GiftGetBtn"));
}

}  // namespace
}  // namespace Tolva
