// A game server that answers badly: half an answer, bytes that are no HTTP, HTTP that carries no JSON, or silence.
// Whatever it does, the game leaves no spinner, keeps its save and finds no fault; it tells the player of every
// failed exchange, while a command answer that came but cannot be read costs that command alone, without a word.
#include "core/Global.h"
#include "data/storage/StorageManager.h"
#include "engine/storage/Preferences.h"
#include "tests/guild/GuildTest.h"
#include "tests/net/RawPeer.h"

namespace Tolva {
namespace {

constexpr std::string_view NoServer = "Can't reach the server. Please try again.";
constexpr float TimeOut = 12;  // Seconds of real time that a request waits at most, with some to spare.

struct BadAnswer {
    const char* name;
    std::string bytes;         // Empty: the server reads the request and never answers.
    bool everyRequest = true;  // Silence costs a whole time-out of real time: one request shows it.
    bool commandsFail = true;  // Whether a command meets a failed exchange, rather than an answer it cannot read.
};

class BadServerTest : public GuildTest, public testing::WithParamInterface<BadAnswer> {
protected:
    // Every address of the game, the resource host's included, now leads to the bad server.
    void PointAt(const std::string& url) {
        Global::GateUrl = Global::LoginHttpPort = url;
        Global::HttpResourcesAddress = url + "/puzzle_formal_en/";
    }
    void ExpectTipAndNoSpinner(std::string_view what, const RawHttpPeer& bad) {
        EXPECT_TRUE(Game().RunUntil([this] { return Tip() == NoServer; }, TimeOut))
            << what << ": the tip reads \"" << Tip() << "\", open: " << Do("windows").ToString() << " after "
            << bad.Requests().size() << " requests";
        EXPECT_TRUE(Game().RunUntil([this] { return !Spinning(); }, 1)) << what;
        Do("wait 4");  // Until the tip has gone.
    }
};

TEST_P(BadServerTest, ThePlayerIsToldAndKeepsPlayingAndTheSaveIsKept) {
    Home(25);
    const RoleData before = Player();
    const std::string good = Global::GateUrl;
    RawHttpPeer bad([&](const std::string&) { return GetParam().bytes; });
    PointAt(bad.Url());
    Game().awaitNetwork = false;

    Raise(HomeEvent::Mail);
    ExpectTipAndNoSpinner("the mailbox", bad);
    EXPECT_FALSE(FindOpen("MailUIWindow"));
    if (GetParam().everyRequest) {
        Raise(HomeEvent::TeamEvent);
        if (GetParam().commandsFail) {
            ExpectTipAndNoSpinner("the team event", bad);
        } else {
            EXPECT_TRUE(Game().RunUntil([this] { return !Spinning(); }, TimeOut)) << "the team event";
            EXPECT_EQ(Tip(), "");
        }
        EXPECT_FALSE(FindOpen("TuanDuiWindow"));
    }
    // A save asks for the cloud copy and the summary: both meet the bad server.
    StorageManager::SaveRoleData(true);
    Do("wait 1");
    EXPECT_TRUE(Game().RunUntil([this] { return !Spinning(); }, TimeOut));
    const std::optional<RoleData> stored = RoleData::TryRead(Preferences::GetString("AccountData"));
    ASSERT_TRUE(stored) << "the save reads";
    EXPECT_EQ(stored->CurNumber, before.CurNumber);
    EXPECT_EQ(stored->Gold, before.Gold);
    EXPECT_EQ(stored->accoundStr, before.accoundStr) << "no answer of the bad server dropped the player";
    EXPECT_GE(bad.Requests().size(), 2u);

    PointAt(good);
    Game().awaitNetwork = true;
    Do({"tap GameMainUI.MainBtn", "wait 0.5"});
    OpenGuildTab();
    EXPECT_TRUE(IsShown("GameMainUI.GuildRow[0]")) << "the good server is reached again";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, BadServerTest,
    testing::Values(
        BadAnswer{"CutOffMidAnswer", "HTTP/1.1 200 OK\r\nContent-Length: 400\r\n\r\n{\"state\":0,\"list\":[{\"gu"},
        BadAnswer{"BytesThatAreNoHttp", std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03\xff\x00\x7f", 14)},
        BadAnswer{"HttpWithoutJson", RawHttpPeer::Response(200, "<html><body>Bad gateway</body></html>"), true, false},
        BadAnswer{"AnErrorStatus", RawHttpPeer::Response(502, "{\"state\":0}")}, BadAnswer{"Silence", "", false}),
    [](const testing::TestParamInfo<BadAnswer>& info) { return info.param.name; });

}  // namespace
}  // namespace Tolva
