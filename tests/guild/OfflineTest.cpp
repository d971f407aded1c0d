// The guild, mail, ranking and team requests while the server is away, and once it is back.
#include "game/controller/Downloads.h"
#include "tests/guild/GuildTest.h"

namespace Tolva {
namespace {

constexpr std::string_view NoServer = "Can't reach the server. Please try again.";
constexpr float TimeOut = 10;  // Seconds that any of these requests waits at most.

class OfflineTest : public GuildTest {
protected:
    // The request's tip comes within its time-out, and no spinner is left behind.
    void ExpectTipAndNoSpinner(std::string_view what) {
        EXPECT_TRUE(Game().RunUntil([this] { return Tip() == NoServer; }, TimeOut)) << what;
        EXPECT_FALSE(Spinning()) << what;
        Do("wait 4");  // Until the tip has gone.
    }
};

TEST_F(OfflineTest, EachRequestShowsItsTipAndLeavesNoSpinnerThenWorksOnceTheServerIsBack) {
    Home(25);
    Game().StopServer();
    Game().awaitNetwork = false;
    Do("tap GameMainUI.GuildBtn");
    ExpectTipAndNoSpinner("the guild tab");
    Raise(HomeEvent::Mail);
    ExpectTipAndNoSpinner("the mailbox");
    Do("tap GameMainUI.RankBtn");
    ExpectTipAndNoSpinner("the ranking");
    Raise(HomeEvent::TeamEvent);
    ExpectTipAndNoSpinner("the team event");
    EXPECT_FALSE(FindOpen("MailUIWindow"));
    EXPECT_FALSE(FindOpen("TuanDuiWindow"));

    Game().StartServer();
    Game().awaitNetwork = true;
    Do({"tap GameMainUI.MainBtn", "wait 0.5"});
    OpenGuildTab();
    EXPECT_TRUE(IsShown("GameMainUI.GuildRow[0]"));
    Raise(HomeEvent::Mail);
    EXPECT_TRUE(FindOpen("MailUIWindow"));
}

TEST(AnswerCheckTest, OnlyAWholeSuccessfulJsonObjectIsUsable) {
    struct Case {
        HttpState state;
        int status;
        std::string body;
        bool usable;
    };
    const Case cases[] = {
        {HttpState::Finished, 200, R"({"state":0})", true},
        {HttpState::Finished, 500, R"({"state":0})", false},  // An error page that happens to be JSON.
        {HttpState::Finished, 200, "", false},
        {HttpState::Finished, 200, "<html>", false},
        {HttpState::Finished, 200, "[1,2]", false},
        {HttpState::ConnectionTimedOut, 0, "", false},
    };
    for (const Case& c : cases) {
        HttpResult result{.state = c.state};
        if (c.state == HttpState::Finished) result.response = HttpResponse{.status = c.status, .body = c.body};
        EXPECT_EQ(Downloads::UsableBody(result).has_value(), c.usable) << c.status << " " << c.body;
    }
}

}  // namespace
}  // namespace Tolva
