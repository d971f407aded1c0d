// A player's way through the guilds: the lock, the list, a search, founding one, its settings, leaving and joining.
#include "data/storage/StorageManager.h"
#include "tests/guild/GuildTest.h"
#include "windows/guild/GuildChangeIconWindow.h"
#include "windows/guild/GuildDetailWindow.h"
#include "windows/guild/GuildSetWindow.h"

namespace Tolva {
namespace {

using GuildFlowTest = GuildTest;

// Level 20 is the last locked one. The next test takes the same first steps at 21, so the two hold
// the limit from both sides.
TEST_F(GuildFlowTest, BelowLevelTwentyOneTheTabIsLockedAndAsksNothing) {
    Home(20);
    OpenGuildTab();
    EXPECT_TRUE(IsShown("GameMainUI.GuildLuckObj"));
    EXPECT_FALSE(IsShown("GameMainUI.GuildAllObj"));
    EXPECT_EQ(Global::CurGuildId, NoGuildId) << "no login command went out";
}

// One journey in which the stages build on each other: the guild founded here is the one whose
// settings change and which is then left, and only a player without a guild gets the list to join
// from.
TEST_F(GuildFlowTest, AtLevelTwentyOneAPlayerListsSearchesFoundsConfiguresLeavesAndJoins) {
    Home(21);
    OpenGuildTab();
    ASSERT_TRUE(IsShown("GameMainUI.GuildRow[0]"));
    const std::string listed = TextOf("GameMainUI.GuildRow[0]/TeamNameLabel");

    Do({"tap GameMainUI.GuildSearchGuildListBtn", "wait 0.5", "tap GameMainUI.SearchInput", "type Whales"});
    Do({"tap GameMainUI.SearchBtn", "wait 0.5"});
    ASSERT_TRUE(IsShown("GameMainUI.SearchRow[0]"));
    EXPECT_THAT(TextOf("GameMainUI.SearchRow[0]/TeamNameLabel"), testing::HasSubstr("Whales"));
    EXPECT_FALSE(IsShown("GameMainUI.SearchNoOneObj"));

    // The price is 500, so 600 leaves 100 and the balance tells whether the charge was made.
    Player().Gold = 600;
    CreateGuild("Tolva Tide");  // Names keep no spaces.
    ASSERT_TRUE(IsShown("GameMainUI.GuildMainUIObj"));
    EXPECT_EQ(TextOf("GameMainUI.GuildMainTxt"), "TolvaTide");
    EXPECT_EQ(Player().Gold, 100) << "founding costs its price, once";
    EXPECT_EQ(Global::CurGuildJobType, GuildLeaderJob);
    // Kept to tell the founded guild from the one joined at the end.
    const int founded = Global::CurGuildId;

    Do({"tap GameMainUI.TeamInfoBtn", "wait 0.5"});
    ASSERT_TRUE(IsShown("GuildDetailWindow.SetBtn")) << "the leader sees the settings";
    // The player is level 21, which is also the lowest level a guild may require, so the tap to
    // the right has nowhere to go.
    Do({"tap GuildDetailWindow.SetBtn", "wait 0.5", "tap GuildSetWindow.RightGuildTypeBtn",
        "tap GuildSetWindow.RightGuildNeedLevelBtn"});
    EXPECT_EQ(FindOpen<GuildSetWindow>()->C_GuildNeedLevel, 21) << "no higher than the player's own level";
    EXPECT_EQ(TextOf("GuildSetWindow.GuildIconTxt"), "Emblem");
    EXPECT_EQ(TextOf("GuildSetWindow.ChangeTeamBtn/Label"), "Change") << "the icon button's own words";
    Do({"tap GuildSetWindow.EnterBtn", "wait 0.5"});
    EXPECT_FALSE(FindOpen("GuildSetWindow"));
    EXPECT_EQ(Global::CurGuildData->guildType, 0);
    // The detail window stayed open beneath the settings, so its label has to be refreshed when
    // the settings are saved, without the page being opened again.
    EXPECT_EQ(TextOf("GuildDetailWindow.TypeLabel"), "Keen") << "the open page shows the new settings";

    // Leaving is asked about first, and CloseTwoBtn is the button that says yes. The longer wait
    // leaves time for the server's answer.
    Do({"tap GuildDetailWindow.LeaveBtn", "wait 0.3", "tap BoxMessageWindow.CloseTwoBtn", "wait 1"});
    EXPECT_EQ(Global::CurGuildId, 0);
    EXPECT_FALSE(Global::CurGuildData);
    EXPECT_FALSE(FindOpen("GuildDetailWindow"));

    OpenGuildTab();
    ASSERT_TRUE(IsShown("GameMainUI.GuildRow[0]"));
    EXPECT_FALSE(listed.empty());
    Do({"tap GameMainUI.GuildRow[0]/TeamWatchBtn", "wait 0.5", "tap GuildAddWindow.JoinBtn", "wait 1"});
    EXPECT_FALSE(FindOpen("GuildAddWindow"));
    EXPECT_TRUE(IsShown("GameMainUI.GuildMainUIObj"));
    EXPECT_NE(Global::CurGuildId, founded);
    // Role 0 is that of a plain member, which is why the settings button is missing from the page
    // opened next.
    EXPECT_EQ(Global::CurGuildJobType, 0);
    Do({"tap GameMainUI.TeamInfoBtn", "wait 0.5"});
    EXPECT_FALSE(IsShown("GuildDetailWindow.SetBtn")) << "a member does not";
}

TEST_F(GuildFlowTest, TheCreateFormRefusesABadNameOrTooLittleGold) {
    Home(25);
    // Ample gold, so the first two refusals can come only from the name.
    Player().Gold = 1000;
    CreateGuild("");
    EXPECT_EQ(Tip(), "Sorry, that could not be done.");
    // Lets the tip go before the next attempt. Both refusals use the same words, and an old tip
    // still on screen would pass for the new one.
    Do("wait 3");
    CreateGuild("ギルドの名前はとても長い");  // 11 characters of three bytes.
    EXPECT_EQ(Tip(), "Sorry, that could not be done.");
    Do("wait 3");
    // One short of the price of 500.
    Player().Gold = 499;
    CreateGuild("Poor Crew");
    EXPECT_EQ(Tip(), "Not enough gold.");
    EXPECT_TRUE(IsShown("GameMainUI.GuildCreateObj")) << "nothing was sent";
    EXPECT_EQ(Player().Gold, 499);
}

TEST_F(GuildFlowTest, AFoundingAnsweredWhenTheGoldHasGoneIsNotTakenUp) {
    Home(25);
    Player().Gold = 600;
    OpenGuildTab();
    Do({"tap GameMainUI.GuildCreateGuildListBtn", "wait 0.5", "tap GameMainUI.C_InputGuildName", "type LateCrew"});
    // With this off, the tap returns while the request is still under way, which leaves room to
    // change the gold before the answer is handled. CreateGuild is not used above because it would
    // tap and wait in one go.
    Game().awaitNetwork = false;
    // The form still sees 600 gold and lets the request out, so the refusal below comes from the
    // second check, made when the answer arrives.
    Do("tap GameMainUI.C_GuildCreateBtn");
    Player().Gold = 100;  // Spent while the request was on its way.
    Game().awaitNetwork = true;
    Do("wait 1");
    EXPECT_EQ(Tip(), "Not enough gold.");
    EXPECT_EQ(Global::CurGuildId, NoGuildId);
    EXPECT_FALSE(Global::CurGuildData);
    EXPECT_EQ(Player().Gold, 100);
}

TEST_F(GuildFlowTest, AHeldArrowStepsEveryFifthOfASecondAndLettingGoStopsIt) {
    // Level 80 keeps the upper limit out of the way: the level goes from 21 to 31 and 41 while the
    // arrow is held and to 51 on release.
    Home(80);
    OpenGuildTab();
    Do({"tap GameMainUI.GuildCreateGuildListBtn", "wait 0.5"});
    const Vec2 arrow = WindowRect(*FindControl("GameMainUI.C_RightGuildNeedLevelBtn")).Center();
    Game().Press(arrow);
    // Repeats fall at 0.2 and 0.4 seconds; stopping at 0.45 keeps clear of the third at 0.6.
    Do("wait 0.45");
    EXPECT_EQ(Tab().C_GuildNeedLevel, 41) << "two repeats";
    Game().Release(arrow);
    EXPECT_EQ(Tab().C_GuildNeedLevel, 51) << "and the tap itself";
    // A repeat still running would step about five times in the next second and write over this
    // text.
    Tab().C_GuildNeedLevelLabel->SetValue("30");
    Do("wait 1");
    EXPECT_EQ(Tab().C_GuildNeedLevelLabel->GetValue(), "30") << "what is typed afterwards stays";
}

TEST_F(GuildFlowTest, ARowReusedForAMessageOfAnUnknownKindShowsNothingOfTheOldOne) {
    Home(25);
    OpenGuildTab();
    GuildStaminaMsgData ask{.MsgType = StaminaMsgType::Ask,
                            .staminaId = 1,
                            .userId = 1,
                            .playerName = "Alba",
                            .helpCount = 3,
                            .helpMaxCount = 5,
                            .hasGetMySelf = 1};
    // The message rows belong to the own-guild page, which is shown directly here, without
    // founding or joining a guild.
    Tab().ShowOwnGuild();
    Tab().RefreshGetTiLiMessage(std::vector{ask});
    Do("wait 0.1");
    ASSERT_TRUE(IsShown("GameMainUI.StaminaRow[0]/OtherObj"));
    // The copy differs in its kind alone, and it lands in the same row, so a part still showing
    // would be left from the first message.
    GuildStaminaMsgData odd = ask;
    odd.MsgType = static_cast<StaminaMsgType>(7);
    Tab().RefreshGetTiLiMessage(std::vector{odd});
    Do("wait 0.1");
    for (const char* part : {"GiftObj", "MyObj", "OtherObj"}) {
        EXPECT_FALSE(IsShown(fmt::format("GameMainUI.StaminaRow[0]/{}", part))) << part;
    }
}

TEST_F(GuildFlowTest, TheIconChooserOpenedWithAnUnknownIconChoosesTheFirst) {
    Home(25);
    OpenGuildTab();
    Do({"tap GameMainUI.GuildCreateGuildListBtn", "wait 0.5", "tap GameMainUI.C_ChangeTeamBtn", "wait 0.5"});
    ASSERT_TRUE(FindOpen("GuildChangeIconWindow"));
    // Sets the open window up again with a name that matches none of its icons, in place of the
    // icon it was opened with.
    FindOpen<GuildChangeIconWindow>()->InitWindow("no_such_icon");
    Do({"tap GuildChangeIconWindow.CommonItem[2]/OnClickBtn", "tap GuildChangeIconWindow.EnterBtn", "wait 0.5"});
    EXPECT_EQ(Tab().C_GuildTeamSprite->GetSpriteName(), "guild_heart");
    Do({"tap GameMainUI.C_ChangeTeamBtn", "wait 0.5"});
    // The form now holds the heart, so getting the anchor without a pick shows that the unknown
    // name falls back to the first icon and does not keep the last choice.
    FindOpen<GuildChangeIconWindow>()->InitWindow("no_such_icon");
    Do({"tap GuildChangeIconWindow.EnterBtn", "wait 0.5"});
    EXPECT_FALSE(FindOpen("GuildChangeIconWindow"));
    EXPECT_EQ(Tab().C_GuildTeamSprite->GetSpriteName(), "guild_anchor");
}

// The settings keep the name the guild was founded with: the form shows it, takes no typing into it, and offers no
// button of the name's own. Its emblem column reads heading, picture, caption and button, none over another.
class GuildSettingsFormTest : public GuildTest, public testing::WithParamInterface<AppLanguages> {
protected:
    // The edition goes into the options while the fixture is built, so it is in place before the
    // test body brings up the home screen.
    GuildSettingsFormTest() { options.game.edition = GetParam(); }
};

TEST_P(GuildSettingsFormTest, ShowsTheNameAsKeptAndTheEmblemColumnClear) {
    Home(25);
    Player().Gold = 600;
    CreateGuild("Tide");
    Do({"tap GameMainUI.TeamInfoBtn", "wait 0.5", "tap GuildDetailWindow.SetBtn", "wait 1"});
    ASSERT_TRUE(FindOpen("GuildSetWindow"));
    // A picture name for each edition, so that the second run does not write over the first one's
    // picture.
    Shot(GetParam() == AppLanguages::EN ? "guild-settings-en" : "guild-settings-jp");
    EXPECT_EQ(TextOf("GuildSetWindow.GuildNameLabel"), "Tide");
    // The click gives the label its chance to take the focus; without it the typing that follows
    // would prove little.
    Game().Click(WindowRect(*FindControl("GuildSetWindow.GuildNameLabel")).Center());
    Do("type More");
    EXPECT_EQ(TextOf("GuildSetWindow.GuildNameLabel"), "Tide") << "the name is not edited here";
    for (const Ref<Node>& button : ReachableButtons()) {
        EXPECT_NE(button->GetName(), "GuildChangeBtn") << "no save button of the name's own";
    }
    EXPECT_NE(TextOf("GuildSetWindow.GuildIconTxt"), TextOf("GuildSetWindow.EnterBtn/EnterLabel"))
        << "the emblem's heading is not the word of the save button";

    // Listed from top to bottom. Neighbours are compared, so five controls make four pairs, and a
    // new control belongs at its place in the order.
    const std::vector<std::string> column{"GuildSetWindow.GuildIconTxt", "GuildSetWindow.GuildIcon",
                                          "GuildSetWindow.GuildChangeIconLabel", "GuildSetWindow.ChangeTeamBtn",
                                          "GuildSetWindow.GuildTypeTxt"};
    for (size_t i = 0; i + 1 < column.size(); ++i) {
        const Rect upper = WindowRect(*FindControl(column[i]));
        const Rect lower = WindowRect(*FindControl(column[i + 1]));
        EXPECT_FALSE(upper.Overlaps(lower)) << column[i] << " and " << column[i + 1];
    }
    // Saving sends the form as it stands, and the name must come through that unchanged.
    Do({"tap GuildSetWindow.EnterBtn", "wait 0.5"});
    EXPECT_EQ(Global::CurGuildData->guildName, "Tide");
}

INSTANTIATE_TEST_SUITE_P(Editions, GuildSettingsFormTest, testing::Values(AppLanguages::EN, AppLanguages::JP));

TEST_F(GuildFlowTest, TheNoticeEditorTakesTypingOnlyWhileItsEditButtonIsOnAndPostsAfterAsking) {
    Home(25);
    CreateGuild("NoticeCrew");
    Zone().guild.OpenGuildNoticeWindow();
    Do("wait 0.3");
    EXPECT_EQ(TextOf("GuildNoticeWindow.NoticeTitleLabel"), "标题");
    Do({"tap GuildNoticeWindow.EnterBtn", "wait 0.3"});
    EXPECT_FALSE(FindOpen("GuildNoticeWindow"));

    Zone().guild.OpenGuildEditorNoticeWindow();
    // The edit button is still off, so the typing must not reach the field, which goes on showing
    // the guild's present notice.
    Do({"wait 0.3", "click 10 10", "tap GuildEditorNoticeWindow.NoticeInput", "type ignored"});
    EXPECT_EQ(FindControl("GuildEditorNoticeWindow.NoticeInput")->GetComponent<TextInput>()->GetValue(),
              Global::CurGuildData->guildDetail);
    // Emptied from code so that the typed words stand alone in the field. Their space is kept,
    // unlike one in a guild name.
    FindControl("GuildEditorNoticeWindow.NoticeInput")->GetComponent<TextInput>()->SetValue("");
    Do({"tap GuildEditorNoticeWindow.NoticeEditBtn", "tap GuildEditorNoticeWindow.NoticeInput", "type Hello all"});
    // This button only brings up the question; the notice changes and the editor closes after the
    // yes below.
    Do({"tap GuildEditorNoticeWindow.EnterBtn", "wait 0.3"});
    EXPECT_NE(Global::CurGuildData->guildDetail, "Hello all") << "not before the question";
    Do({"tap BoxMessageWindow.CloseTwoBtn", "wait 1"});
    EXPECT_EQ(Global::CurGuildData->guildDetail, "Hello all");
    EXPECT_FALSE(FindOpen("GuildEditorNoticeWindow"));
}

}  // namespace
}  // namespace Tolva
