// The team event's window: both rankings, and rewards that stay claimed.
#include "engine/storage/Preferences.h"
#include "features/team/TuanDuiWindow.h"
#include "tests/guild/GuildTest.h"

namespace Tolva {
namespace {

// Opens the team event's window as a guild member, claims rewards from the player and the guild
// rankings, and checks that each pays once. Claims are followed through a second tap, a reopened
// window, a return to the same player and a changed opening time in the stored record. A guild has
// to be joined before the window opens, and one test shows the refusal without it.
class TeamEventTest : public GuildTest {
protected:
    void JoinAGuild() {
        OpenGuildTab();
        Do({"tap GameMainUI.GuildRow[0]/TeamWatchBtn", "wait 0.5", "tap GuildAddWindow.JoinBtn", "wait 1"});
        // An ASSERT leaves only this helper and not the calling test, so without a guild the test
        // goes on and fails again at the window.
        ASSERT_GT(Global::CurGuildId, 0);
    }
    void OpenTeamWindow() {
        Raise(HomeEvent::TeamEvent);
        ASSERT_TRUE(FindOpen("TuanDuiWindow"));
    }
    // Whether the first milestone gives anything now.
    bool FirstMilestoneGives() {
        Do({"tap TuanDuiWindow.OneRewardBtn", "wait 0.5"});
        const bool gave = static_cast<bool>(FindOpen("GetGoodsWindow"));
        // The goods window is closed again, or the next call would find the old one and report a
        // gift that was not given.
        if (gave) Do({"tap GetGoodsWindow.CloseBtn", "wait 0.5"});
        return gave;
    }
};

TEST_F(TeamEventTest, TheWindowShowsBothRankingsAndAClaimedRewardStaysClaimed) {
    Home(25);
    JoinAGuild();
    OpenTeamWindow();
    EXPECT_TRUE(IsShown("TuanDuiWindow.TuanDuiPlayerRow[49]"));
    EXPECT_EQ(TextOf("TuanDuiWindow.MyTuanDuiItem/OtherLabel"), "11") << "the player's own row, pinned";
    EXPECT_TRUE(IsShown("TuanDuiWindow.MyTuanDuiItem"));

    Do({"tap TuanDuiWindow.GuildBtn", "wait 0.5"});
    EXPECT_FALSE(IsShown("TuanDuiWindow.GuildPlayerObj"));
    EXPECT_TRUE(IsShown("TuanDuiWindow.TuanDuiGuildRow[49]"));
    EXPECT_EQ(TextOf("TuanDuiWindow.MyTuanDuiItem1/OtherLabel"), "16") << "the player's guild";
    EXPECT_TRUE(IsShown("TuanDuiWindow.TuanDuiGuildRow[0]/RewardObj"));
    EXPECT_FALSE(IsShown("TuanDuiWindow.TuanDuiGuildRow[3]/RewardObj"));
    const int64_t gold = Player().Gold;
    // Closing the goods window here lets the check after the second tap see only a window which
    // that tap opened.
    Do({"tap TuanDuiWindow.TuanDuiGuildRow[0]/RewardBtn", "wait 0.5", "tap GetGoodsWindow.CloseBtn", "wait 0.5"});
    EXPECT_EQ(Player().Gold, gold + 1000);
    Do({"tap TuanDuiWindow.TuanDuiGuildRow[0]/RewardBtn", "wait 0.5"});
    EXPECT_FALSE(FindOpen("GetGoodsWindow"));
    EXPECT_EQ(Player().Gold, gold + 1000);

    Do({"tap TuanDuiWindow.GuildPlayeBtn", "wait 0.3"});
    EXPECT_TRUE(FirstMilestoneGives());
    EXPECT_FALSE(FirstMilestoneGives());
    Do({"tap TuanDuiWindow.CloseBtn", "wait 0.5"});
    OpenTeamWindow();
    EXPECT_FALSE(FirstMilestoneGives()) << "after reopening";
    Do({"tap TuanDuiWindow.GuildBtn", "wait 0.5", "tap TuanDuiWindow.TuanDuiGuildRow[0]/RewardBtn", "wait 0.5"});
    EXPECT_FALSE(FindOpen("GetGoodsWindow"));

    // Coming back as the same player leaves only what was stored, so a refusal here shows that the
    // claim was saved and not just kept by the window.
    BecomeAgain(first_);
    OpenTeamWindow();
    EXPECT_FALSE(FirstMilestoneGives()) << "after a restart";
    Do({"tap TuanDuiWindow.TwoRewardBtn", "wait 0.5"});
    EXPECT_TRUE(FindOpen("GetGoodsWindow")) << "the others are still there";
}

// A claim is refused only for index 0 or an index already claimed; 1 to 3 pay, and every accepted index is kept.
TEST_F(TeamEventTest, OnlyIndexZeroOrAnIndexAlreadyClaimedIsRefused) {
    Home(25);
    JoinAGuild();
    OpenTeamWindow();
    Do({"tap TuanDuiWindow.GuildBtn", "wait 0.5"});
    TuanDuiWindow& window = *FindOpen<TuanDuiWindow>();
    std::string raised;  // Each raise as "ID/IDType/Text".
    // The capture copies the present handler before the assignment replaces it, so raises are
    // recorded and still reach the game. That handler may be empty, hence the test before the
    // call.
    window.DPSelectedItem = [&raised, forward = window.DPSelectedItem](Ref<Object> sender,
                                                                       const DPSelectedItemEventArgs& args) {
        raised += fmt::format("{}/{}/{}", args.ID, args.IDType, args.Text);
        if (forward) forward(sender, args);
    };
    struct Claim {
        bool guild;
        int index;
        std::string_view raises;
        std::vector<int> claimed;
    };
    // The cases run in order on one window, and each list includes what earlier cases left. Player
    // index 4 raises nothing but turns {2} into {2, 4}, and -1 then makes {2, 4, -1}. The guild's
    // list is separate and starts empty, so its index 1 still pays.
    const Claim claims[] = {
        {false, 2, "5/100002/", {2}}, {false, 2, "", {2}},        {false, 0, "", {2}},          {false, 4, "", {2, 4}},
        {false, -1, "", {2, 4, -1}},  {false, 4, "", {2, 4, -1}}, {true, 1, "6/0/0,1000", {1}}, {true, 1, "", {1}},
        {true, 0, "", {1}},           {true, 5, "", {1, 5}},
    };
    for (const Claim& claim : claims) {
        // Without this, a refused claim would be compared with the text of the claim before it.
        raised.clear();
        if (claim.guild) {
            window.GetGuildReward(claim.index);
        } else {
            window.GetPlayerReward(claim.index);
        }
        const std::string what = fmt::format("{} {}", claim.guild ? "guild" : "player", claim.index);
        EXPECT_EQ(raised, claim.raises) << what;
        EXPECT_EQ(claim.guild ? window.GuildClaims() : window.PlayerClaims(), claim.claimed) << what;
    }
    // The game runs on while the recorded text, which the handler holds by reference, still
    // exists.
    Do("wait 1");
}

TEST_F(TeamEventTest, WithoutAGuildThereIsNoTeamEvent) {
    Home(25);
    Raise(HomeEvent::TeamEvent);
    EXPECT_FALSE(FindOpen("TuanDuiWindow"));
    EXPECT_EQ(Tip(), "Sorry, that could not be done.");
}

TEST_F(TeamEventTest, ANewRunOfTheEventStartsWithNothingClaimed) {
    Home(25);
    JoinAGuild();
    OpenTeamWindow();
    EXPECT_TRUE(FirstMilestoneGives());
    Do({"tap TuanDuiWindow.CloseBtn", "wait 0.5"});
    TeamClaims claims = GuildCommands::LoadTeamClaims();
    ASSERT_EQ(claims.Player, std::vector<int>{1});
    // The choice makes the new time differ from the stored one whatever that is. The claimed list
    // stays {1}, so only the changed time can make the milestone give again.
    claims.OpenTime = "2001-01-01 00:00:00" == claims.OpenTime ? "1999-01-01 00:00:00" : "2001-01-01 00:00:00";
    Preferences::SetString(TeamClaimsKey, ToJson(claims));
    OpenTeamWindow();
    EXPECT_TRUE(FirstMilestoneGives());
}

}  // namespace
}  // namespace Tolva
