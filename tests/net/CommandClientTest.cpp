/*
 * Sends commands through the HTTP client to a scripted peer and checks what the game then sees:
 * answers handed out, tips, log lines and requests still in flight. A test sets the peer's reply
 * first, sends by command id, and runs the loop until the expected state is reached. Much of it
 * turns on the pending ids: an id can't be sent twice while it waits, and must be free again after
 * an answer, a failure, a time-out or an abort. Sending the same command once more is how the
 * tests show that.
 */
#include <chrono>
#include <mutex>

#include <gmock/gmock.h>

#include "core/GData.h"
#include "core/Global.h"
#include "core/Super.h"
#include "core/system/NetWaiting.h"
#include "core/ui/Canvas.h"
#include "data/player/RoleData.h"
#include "engine/base/Faults.h"
#include "engine/http/Http.h"
#include "engine/templates/Templates.h"
#include "net/command/NetWorkHttp.h"
#include "net/records/Requests.h"
#include "tests/net/NetTest.h"
#include "tests/net/RawPeer.h"

namespace Tolva {
namespace {

using namespace std::string_literals;

// Answers a command with its own id and an empty success, unless told otherwise.
std::string EchoAnswer(const std::string& request) {
    // A request's body starts with its command id, and an answer carries the same id in front of
    // its JSON. Copying those first bytes makes this reply fit whichever command was sent.
    const std::string body = RawHttpPeer::BodyOf(request);
    return RawHttpPeer::Response(200, body.substr(0, AnswerHeadBytes) + R"({"state":0,"errorStr":""})");
}

// Keeps the answers that the client hands out, in order of arrival. The hook runs after the answer
// is stored, so a hook that looks at the count finds its own answer included.
class CommandClientTest : public NetTest {
protected:
    CommandClientTest() {
        // The player has to exist before the first send, because a request record takes the
        // account from it when it is made.
        Global::Data = std::make_unique<GData>();
        Global::Data->roleData = std::make_shared<RoleData>();
        Player().accoundStr = "abc";
        NetWorkHttp::CallBackHttpFinish = [this](NetWorkHttp&, const NetWorkHttpEventArgs& e) {
            answers.push_back(e.packet);
            if (onAnswer) onAnswer(e.packet);
        };
    }

    // A new peer replaces the former one, along with its list of requests, so the counts start
    // from zero. The address is set afterwards, since each peer has its own.
    void UsePeer(RawHttpPeer::Reply reply) {
        peer.emplace(std::move(reply));
        Global::GateUrl = peer->Url();
    }
    // Whatever the id, the record holds only the account, which is enough for tests that look at
    // the exchange and not at the command's meaning.
    static void Send(int id) { NetWorkHttp::Instance().SendHttpRequest(NetHttpPacket(id, NetRequest())); }
    bool Settled() const { return Http::PendingCount() == 0; }

    std::optional<RawHttpPeer> peer;
    std::vector<NetHttpPacket> answers;
    std::function<void(const NetHttpPacket&)> onAnswer;
};

TEST_F(CommandClientTest, PostsThePacketAsItIsToGuild) {
    UsePeer(EchoAnswer);
    Send(CommandId::RandomGuildList);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 1; }));

    const std::string request = peer->Requests().at(0);
    EXPECT_THAT(request, testing::StartsWith("POST /guild HTTP/1.1\r\n"));
    EXPECT_THAT(request, testing::Not(testing::HasSubstr("Content-Type")));
    // The id goes out with its high byte first: 0x03F2 is 3 * 256 + 242 = 1010. Six zero bytes
    // follow, and the s suffix keeps them, as a plain literal would end at its first zero.
    EXPECT_EQ(RawHttpPeer::BodyOf(request), "\x00\x00\x03\xF2\0\0\0\0\0\0{\"accoundStr\":\"abc\"}"s);
    EXPECT_EQ(answers[0].CmdId, CommandId::RandomGuildList);
    EXPECT_EQ(answers[0].PacketString, R"({"state":0,"errorStr":""})");
    EXPECT_EQ(CountTips(), 0);
}

TEST_F(CommandClientTest, DifferentIdsTravelTogetherAndOneIdOnce) {
    std::mutex mutex;
    std::vector<std::string> held;
    UsePeer([&](const std::string& request) {
        const std::scoped_lock lock(mutex);
        held.push_back(request);
        return ""s;  // Nothing is answered until both have arrived.
    });
    Send(CommandId::PlayerLogin);
    Send(CommandId::RandomGuildList);
    // The first login has no answer yet, so this one is refused with a log line and never reaches
    // the peer.
    Send(CommandId::PlayerLogin);
    EXPECT_EQ(CountLines("无法发送消息 协议号: 1001"), 1);
    ASSERT_TRUE(RunUntil([&] { return peer->Requests().size() == 2; }));
    // Gives a third request time to turn up before the count is checked again.
    RunFor(0.2f);
    EXPECT_EQ(peer->Requests().size(), 2u);
    EXPECT_TRUE(answers.empty());
}

TEST_F(CommandClientTest, FailuresShowTheTipAndForgetEveryPendingId) {
    struct Case {
        const char* name;
        std::string reply;
        std::vector<const char*> expectedLines;
    };
    // The first reply carries a full id, 0x03E9 = 1001, and still fails because of its status. The
    // second has a good status but only 3 bytes, one too few for an id.
    const std::vector<Case> cases{
        {"error status",
         RawHttpPeer::Response(500, "\x00\x00\x03\xE9{}"s, "X-Why: because\r\n"),
         {"[ERROR Response] : StatusCode500", "[ERROR Response] : X-Why: because"}},
        {"short body", RawHttpPeer::Response(200, "\x00\x00\x03"s), {"数据包字节：3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        answers.clear();
        UsePeer([&](const std::string&) { return c.reply; });
        Send(CommandId::PlayerLogin);
        ASSERT_TRUE(RunUntil([&] { return CountTips() == 1; }));
        for (const char* line : c.expectedLines) EXPECT_EQ(CountLines(line), 1) << line;
        EXPECT_TRUE(answers.empty());
        // Nothing is pending any more, so the same command goes out again.
        Send(CommandId::PlayerLogin);
        ASSERT_TRUE(RunUntil([&] { return peer->Requests().size() == 2; }));
        // The repeated command has to end before the next case replaces the peer and clears the
        // records.
        ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    }
}

TEST_F(CommandClientTest, FourByteAnswerIsHandedOutWithEmptyJson) {
    UsePeer([](const std::string& request) {
        return RawHttpPeer::Response(200, RawHttpPeer::BodyOf(request).substr(0, AnswerHeadBytes));
    });
    Send(CommandId::TeamLevelClear);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0].PacketString, "");
}

TEST_F(CommandClientTest, AnUnreadableAnswerCostsOnlyItsOwnCommand) {
    const std::string login = "\x00\x00\x03\xE9"s;
    // The login's JSON breaks off after its first member, but its id is whole. That is all the
    // client needs to hand the answer out, and reading the JSON is left to the handler.
    UsePeer([&](const std::string& request) {
        // The others wait until they are let go.
        return RawHttpPeer::BodyOf(request).starts_with(login) ? RawHttpPeer::Response(200, login + R"({"state":0,)")
                                                               : ""s;
    });
    const Ref<NetWaiting> overlay =
        Templates::Instantiate("Scenes/NetWaiting", Global::Stage->GetNode())->GetComponent<NetWaiting>();
    Super::NetWaiting = overlay;
    Super::ShowNetWaiting();
    Send(CommandId::RandomGuildList);
    Send(CommandId::StaminaMessages);
    // Both other commands must be at the peer before the login goes out, so that they are really
    // waiting when the unreadable answer arrives.
    ASSERT_TRUE(RunUntil([&] { return peer->Requests().size() == 2; }));
    Send(CommandId::PlayerLogin);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0].CmdId, CommandId::PlayerLogin) << "the handler reads it, and fails";
    EXPECT_EQ(CountTips(), 0);
    EXPECT_EQ(Http::PendingCount(), 2) << "the others still wait";
    EXPECT_TRUE(overlay->NetObj->IsActiveSelf());

    Send(CommandId::PlayerLogin);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(CountLines("无法发送消息"), 0) << "it was no longer pending";
    // Answers the two that were held back: with the two logins, that makes 4.
    peer->AnswerHeld(EchoAnswer);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 4; }));
    EXPECT_FALSE(overlay->NetObj->IsActiveSelf()) << "the last answer lifts it";
    EXPECT_EQ(CountTips(), 0);
}

// A status that HTTP gives no body, which the game server still sends one with.
TEST_F(CommandClientTest, ABodyIsReadForEverySuccessStatus) {
    // HTTP clients commonly skip the body for these two statuses, which would lose the id and the
    // JSON here.
    for (const int status : {304, 204}) {
        SCOPED_TRACE(status);
        answers.clear();
        UsePeer([&](const std::string& request) {
            const std::string id = RawHttpPeer::BodyOf(request).substr(0, AnswerHeadBytes);
            return RawHttpPeer::Response(status, id + R"({"state":0,"errorStr":""})");
        });
        Send(CommandId::RandomGuildList);
        ASSERT_TRUE(RunUntil([&] { return answers.size() == 1; }));
        EXPECT_EQ(answers[0].CmdId, CommandId::RandomGuildList);
        EXPECT_EQ(answers[0].PacketString, R"({"state":0,"errorStr":""})");
        EXPECT_EQ(CountTips(), 0);
        ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    }
}

TEST_F(CommandClientTest, SilentServerTimesOutWithinTheTimeLimit) {
    UsePeer([](const std::string&) { return ""s; });
    Send(CommandId::PlayerLogin);
    const auto start = std::chrono::steady_clock::now();
    // The wait is longer than the bound below, so a tip that comes somewhat late fails on the
    // measured time and not on a wait that gave up.
    ASSERT_TRUE(RunUntil([&] { return CountTips() == 1; }, 4));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2600));
    EXPECT_EQ(CountLines("[ERROR Request Processing the request Timed Out]"), 0) << "no error handler is set";
    Send(CommandId::PlayerLogin);
    EXPECT_EQ(CountLines("无法发送消息"), 0);
}

// A server that writes faster than the game reads, or trickles, costs that command within its time and never a frame.
TEST_F(CommandClientTest, AnEndlessAnswerFailsTheCommandInTimeAndNeverStallsAFrame) {
    struct Case {
        const char* name;
        std::string start;
        std::string more;
        int pauseMilliseconds = 0;
    };
    // The trailer case sends a complete body, id 1001 in a chunk of 4 bytes, but its trailer lines
    // never end, so the command must fail all the same. The trickled case pauses 20 ms between
    // pieces: little data arrives, so a limit on size alone would not end it.
    const Case cases[] = {
        {"interim answers", "", "HTTP/1.1 100 Continue\r\n\r\n"},
        {"trailer lines", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\n\0\0\x03\xE9\r\n0\r\n"s,
         "X-Trailer: 1\r\n"},
        {"interim answers, trickled", "", "HTTP/1.1 100 Continue\r\n\r\n", 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        // Reset for each case, so that a slow frame is blamed on the case that caused it.
        slowestFrame = {};
        const StreamingPeer endless(c.start, c.more, c.pauseMilliseconds);
        Global::GateUrl = endless.Url();
        const auto start = std::chrono::steady_clock::now();
        Send(CommandId::PlayerLogin);
        ASSERT_TRUE(RunPacedUntil([&] { return CountTips() == 1; }, 4));
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2600));
        EXPECT_LT(slowestFrame, std::chrono::milliseconds(50)) << "the slowest frame";
        EXPECT_TRUE(answers.empty());
        EXPECT_EQ(Faults::Count(), 0);

        Send(CommandId::PlayerLogin);
        EXPECT_EQ(CountLines("无法发送消息"), 0);
        // The abort should meet an exchange in progress, so it waits until the peer has the second
        // request. Everything must then settle before this peer goes away at the end of the round.
        EXPECT_TRUE(RunUntil([&] { return endless.RequestCount() == 2; }));
        NetWorkHttp::Instance().Abort();
        ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    }
}

TEST_F(CommandClientTest, TransportErrorsReachTheErrorHandler) {
    std::vector<std::string> errors;
    // With a handler set, the error text goes to it. The time-out test sets none and expects no
    // such line in the log.
    NetWorkHttp::CallBackHttpError = [&](NetWorkHttp&, const NetWorkHttpEventArgs& e) {
        errors.push_back(e.ErrorText);
    };
    Global::GateUrl = "http://127.0.0.1:" + std::to_string(Listener().Port());  // Closed again: refused.
    Send(CommandId::PlayerLogin);
    ASSERT_TRUE(RunUntil([&] { return CountTips() == 1; }));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "[ERROR Request Unexpected Error] : 一个意料之外的错误! ");
}

TEST_F(CommandClientTest, AnswerToAnUnsentIdIsHandedOutAndAbortsTheRest) {
    UsePeer([](const std::string& request) {
        // The guild list is held back, while the login is answered with 0x07D0 = 2000, an id that
        // was not sent. That answer is still handed out, and the waiting guild list is ended,
        // which gives the one tip.
        if (RawHttpPeer::BodyOf(request).starts_with("\x00\x00\x03\xF2"s)) return ""s;
        return RawHttpPeer::Response(200, "\x00\x00\x07\xD0{}"s);
    });
    Send(CommandId::RandomGuildList);
    ASSERT_TRUE(RunUntil([&] { return peer->Requests().size() == 1; }));
    Send(CommandId::PlayerLogin);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 1; }));
    EXPECT_EQ(answers[0].CmdId, CommandId::TeamLevelClear);
    EXPECT_EQ(CountLines("服务器发来新的协议号：2000"), 1);
    EXPECT_EQ(CountTips(), 1) << "the aborted command's";
    EXPECT_TRUE(Settled());
}

TEST_F(CommandClientTest, HandlerMayResendTheCommandItHandles) {
    UsePeer(EchoAnswer);
    onAnswer = [&](const NetHttpPacket&) {
        // Sends again only for the first answer, or the exchange would go on without end. It works
        // only if the id is free before the handler runs.
        if (answers.size() == 1) Send(CommandId::StaminaMessages);
    };
    Send(CommandId::StaminaMessages);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(peer->Requests().size(), 2u);
}

TEST_F(CommandClientTest, AbortEndsEveryRequestAtOnce) {
    UsePeer([](const std::string&) { return ""s; });
    Send(CommandId::PlayerLogin);
    Send(CommandId::RandomGuildList);
    NetWorkHttp::Instance().Abort();
    // No frame runs between the abort and these checks: both commands, one tip each, have to end
    // inside the call.
    EXPECT_EQ(CountTips(), 2);
    EXPECT_TRUE(Settled());
    Send(CommandId::PlayerLogin);
    EXPECT_EQ(CountLines("无法发送消息"), 0);
}

TEST_F(CommandClientTest, AnswerAfterItsHandlersOwnerIsGoneRunsNothing) {
    UsePeer(EchoAnswer);
    int heard = 0;
    auto owner = std::make_unique<Object>();
    NetWorkHttp::InstallAnswerHandler(*owner, [&](NetWorkHttp&, const NetWorkHttpEventArgs&) { ++heard; });
    Send(CommandId::PlayerLogin);
    // The owner goes before the loop has run, so the answer finds its handler's owner gone. The
    // callback must be empty by then and not merely quiet.
    owner.reset();
    ASSERT_TRUE(RunUntil([&] { return Settled(); }));
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(NetWorkHttp::CallBackHttpFinish);
}

}  // namespace
}  // namespace Tolva
