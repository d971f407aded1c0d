// The mailbox against the real server: the welcome mails, claimed one by one or all at once.
#include "core/text/Languages.h"
#include "game/controller/Downloads.h"
#include "game/controller/MailRouter.h"
#include "tests/guild/GuildTest.h"
#include "windows/mail/MailUIWindow.h"

namespace Tolva {
namespace {

// Plays through the mailbox of a new player, whose three welcome mails come from the local server.
// Claims are made from a row, with the button for the whole box, or by a direct call where the
// window no longer offers the mail. The goods are judged by the difference from the counts taken
// beforehand, along with the popup that shows them and the rows that remain. Expiry is reached by
// moving the clock past a mail's last day.
constexpr int Hammer = 900004;
constexpr int64_t SecondsPerDay = 24 * 60 * 60;
// The welcome mails last 30 days, but for the bakery's, which lasts 14.
constexpr int64_t ShortestMailDays = 14, LongestMailDays = 30;

using MailTest = GuildTest;

TEST_F(MailTest, ClaimingAllGivesOneMergedPopupAndLeavesTheEmptyNotice) {
    Home(25);
    const int64_t gold = Player().Gold;
    const int64_t hammers = Player().CountOf(Hammer);
    Raise(HomeEvent::Mail);
    ASSERT_TRUE(FindOpen("MailUIWindow"));
    ASSERT_EQ(FindOpen<MailUIWindow>()->CurDataList.size(), 3u) << "the three welcome mails, one without goods";
    EXPECT_FALSE(IsShown("MailUIWindow.NoMailObj"));
    EXPECT_FALSE(IsShown("MailUIWindow.GetAllGrayBtn"));
    Shot("mail-window");
    EXPECT_THAT(TextOf("MailUIWindow.MailItemUI[0]/SendTimeLabel"), testing::HasSubstr("0"));

    Do({"tap MailUIWindow.GetAllBtn", "wait 0.3", "tap BoxMessageWindow.CloseTwoBtn", "wait 1"});
    ASSERT_TRUE(FindOpen("GetGoodsWindow"));
    // The first mail brings 200 gold and the second 50 with two hammers: 200 + 50 makes one cell
    // of 250, and the hammers take the next.
    EXPECT_EQ(TextOf("GetGoodsWindow.GoodsCell[0]/count"), "X250") << "both gold rewards in one cell";
    EXPECT_EQ(TextOf("GetGoodsWindow.GoodsCell[1]/count"), "X2");
    EXPECT_FALSE(IsShown("GetGoodsWindow.GoodsCell[2]"));
    EXPECT_EQ(Player().Gold, gold + 250);
    EXPECT_EQ(Player().CountOf(Hammer), hammers + 2);
    EXPECT_FALSE(FindOpen("BoxMessageWindow"));

    EXPECT_TRUE(IsShown("MailUIWindow.NoMailObj"));
    EXPECT_TRUE(IsShown("MailUIWindow.GetAllGrayBtn"));
    EXPECT_FALSE(IsShown("MailUIWindow.MailItemUI[0]"));
}

TEST_F(MailTest, AClaimAnsweredAfterTheWindowClosedStillGrants) {
    Home(25);
    const int64_t gold = Player().Gold;
    Raise(HomeEvent::Mail);
    ASSERT_TRUE(FindOpen("MailUIWindow"));
    // The first mail holds 200 gold; the answer comes only after the window has gone.
    Game().awaitNetwork = false;
    // The tap returns with the claim still under way, so the window can be closed before the
    // answer comes. The grant must therefore not depend on an open window.
    Do("tap MailUIWindow.MailItemUI[0]/GetBtn");
    Zone().mail.CloseMailWindow();
    Game().awaitNetwork = true;
    Do("wait 2");
    EXPECT_EQ(Player().Gold, gold + 200);
    EXPECT_TRUE(FindOpen("GetGoodsWindow"));
}

TEST_F(MailTest, ARowThatMovesUpShowsOnlyWhatItsNewMailHolds) {
    Home(25);
    Raise(HomeEvent::Mail);
    ASSERT_TRUE(FindOpen("MailUIWindow"));
    EXPECT_EQ(TextOf("MailUIWindow.MailItemUI[0]/RewardCount"), "200");
    // Once the first mail is gone the second moves into row 0, so the same path now names another
    // mail.
    Do({"tap MailUIWindow.MailItemUI[0]/GetBtn", "wait 1", "tap GetGoodsWindow.CloseBtn", "wait 0.5"});
    EXPECT_TRUE(IsShown("MailUIWindow.MailItemUI[0]/RewardCount"));
    EXPECT_EQ(TextOf("MailUIWindow.MailItemUI[0]/RewardCount"), "2") << "two hammers";
    Do({"tap MailUIWindow.MailItemUI[0]/GetBtn", "wait 1", "tap GetGoodsWindow.CloseBtn", "wait 0.5"});
    ASSERT_TRUE(IsShown("MailUIWindow.MailItemUI[0]"));
    // The row has just shown hammers, so icon and count must be hidden here and not merely left
    // unfilled.
    EXPECT_FALSE(IsShown("MailUIWindow.MailItemUI[0]/RewardIcon")) << "the mail without goods shows none";
    EXPECT_FALSE(IsShown("MailUIWindow.MailItemUI[0]/RewardCount"));
    Do({"tap MailUIWindow.MailItemUI[0]/GetBtn", "wait 1"});
    EXPECT_FALSE(FindOpen("GetGoodsWindow")) << "nothing to show, so no popup";
    EXPECT_TRUE(IsShown("MailUIWindow.NoMailObj"));
}

TEST_F(MailTest, AMailThatExpiresWhileTheBoxIsOpenLeavesItAndAClaimOfItIsRefusedAloud) {
    Home(25);
    const int64_t gold = Player().Gold;
    Raise(HomeEvent::Mail);
    ASSERT_TRUE(FindOpen("MailUIWindow"));
    ASSERT_EQ(FindOpen<MailUIWindow>()->CurDataList.size(), 3u);
    // The third mail is the one that lasts 14 days. Its id is taken now because the list loses it
    // when the clock moves.
    const int64_t bakery = FindOpen<MailUIWindow>()->CurDataList[2].id;

    // 14 days are 1,209,600 seconds, and the extra 60 put the clock just past the expiry. The
    // other two mails still have about 16 days.
    Do({fmt::format("clock {}", ShortestMailDays * SecondsPerDay + 60), "wait 0.2"});
    ASSERT_EQ(FindOpen<MailUIWindow>()->CurDataList.size(), 2u) << "the expired mail leaves the open list";
    EXPECT_FALSE(IsShown("MailUIWindow.MailItemUI[2]"));
    EXPECT_THAT(TextOf("MailUIWindow.MailItemUI[1]/EndDaysLabel"), testing::Not(testing::HasSubstr("-")));

    // A claim of it sent all the same (a press that came as it expired) is refused, and the player is told.
    Zone().downloads.SendGetMail(std::to_string(bakery));
    Do("wait 0.3");
    EXPECT_EQ(Tip(), Global::GetLanguagesStr(17400));
    EXPECT_EQ(FindOpen<MailUIWindow>()->CurDataList.size(), 2u);

    // The wait lets the refusal's tip go before the next claim.
    Do({"wait 3", "tap MailUIWindow.GetAllBtn", "wait 0.3", "tap BoxMessageWindow.CloseTwoBtn", "wait 1"});
    // The same 250 as from a full box, because the expired mail held no goods.
    EXPECT_EQ(Player().Gold, gold + 250) << "the live mails are still granted";
    EXPECT_TRUE(IsShown("MailUIWindow.NoMailObj"));
}

TEST_F(MailTest, AClaimAcceptedAsTheMailExpiredIsStillGranted) {
    Home(25);
    const int64_t gold = Player().Gold;
    Raise(HomeEvent::Mail);
    ASSERT_TRUE(FindOpen("MailUIWindow"));
    // Read before the clock moves, since the box is empty afterwards.
    const int64_t first = FindOpen<MailUIWindow>()->CurDataList[0].id;
    // One minute past the 30 days of the longest-lived mails, which takes the 14-day one with
    // them.
    Do({fmt::format("clock {}", LongestMailDays * SecondsPerDay + 60), "wait 0.2"});
    EXPECT_TRUE(IsShown("MailUIWindow.NoMailObj")) << "every mail has expired";
    // The server's answer to a claim it took before the expiry.
    FindOpen<MailUIWindow>()->GetMailReward({first});
    Do("wait 1");
    // The 200 gold of the first mail arrives although the mail is no longer on show, so the reward
    // cannot be looked up in the visible rows.
    EXPECT_EQ(Player().Gold, gold + 200);
    EXPECT_TRUE(FindOpen("GetGoodsWindow"));
}

}  // namespace
}  // namespace Tolva
