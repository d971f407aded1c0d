/*
 * Runs NetClient against a loopback listener whose accepted side sends and reads raw bytes. The
 * tests drive the client by calling Tick with a fixed frame time, and the helpers sleep a little
 * between ticks so that loopback traffic can arrive. Hooks set in the fixture gather connect
 * results, close codes and received packets in vectors, which the tests compare as a whole to
 * catch extra or repeated events. Init has to come before Connect, and most tests go through the
 * fixture's Connect, which does both and returns the listener's side.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "net/records/CommandId.h"
#include "net/records/Responses.h"
#include "net/socket/NetClient.h"
#include "tests/net/NetTest.h"
#include "tests/net/RawPeer.h"

namespace Tolva {
namespace {

using namespace std::string_literals;

constexpr float Frame = 1.0f / 60;

// Builds the expected wire form: length, id, then the JSON text. The length counts the head as
// well, so a body of {} gives HeadBytes + 2.
std::string FrameOf(int id, std::string_view json) {
    return intToBytes(static_cast<int>(json.size() + JsonMsgPacket::HeadBytes)) + intToBytes(id) + std::string(json);
}

class SocketClientTest : public NetTest {
protected:
    SocketClientTest() {
        client.OnConnect.push_back([this](int result, const std::string& reason) {
            connects.push_back(result);
            reasons.push_back(reason);
        });
        client.OnDisconnect.push_back([this](int code, const std::string&) { closes.push_back(code); });
        client.packageHandler.CallBackTcpFinish = [this](PackageHandlerClient&, const NetWorkTcpEventArgs& e) {
            received.push_back(e.packet);
        };
    }

    // Ticks until `done`, at most a few seconds of real time.
    bool TickUntil(const std::function<bool()>& done) {
        // 300 rounds are 5 s of client time but only about 1.5 s of sleeping, so time limits
        // inside the client pass faster than on the clock.
        for (int i = 0; i < 300 && !done(); ++i) {
            client.Tick(Frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Asked once more, because the tick of the last round may have been the one that met the
        // condition.
        return done();
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            client.Tick(Frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    // Connects the client to `listener`, and gives the listener's side.
    std::unique_ptr<Connection> Connect(const Listener& listener) {
        client.Init("127.0.0.1", listener.Port());
        client.Connect();
        // The system completes the handshake from the listener's backlog, so the client can be
        // running before Accept is called.
        EXPECT_TRUE(TickUntil([&] { return client.IsRunning(); }));
        return std::make_unique<Connection>(listener.Accept());
    }

    NetClient client;
    std::vector<int> connects;
    std::vector<std::string> reasons;
    std::vector<int> closes;
    std::vector<JsonMsgPacket> received;
};

TEST_F(SocketClientTest, SendsQueuedFramesWhole) {
    const Listener listener;
    const auto peer = Connect(listener);
    EXPECT_EQ(connects, std::vector{0});
    JsonMsgPacket first, second;
    first.SetMsgPacket(1001, R"({"a":1})");
    second.SetMsgPacket(7);
    client.SendMessage(first);
    client.SendMessage(second);
    // A message is staged in one tick and sent in a later one, so two messages need several ticks.
    Ticks(6);
    // The second message has no body and still goes out as a bare head. Comparing the joined bytes
    // also proves the order and that nothing lies between the frames.
    EXPECT_EQ(peer->Receive(100), FrameOf(1001, R"({"a":1})") + FrameOf(7, ""));
}

TEST_F(SocketClientTest, CutsTheStreamIntoFrames) {
    const Listener listener;
    const auto peer = Connect(listener);
    const std::string one = FrameOf(1, R"({"n":1})"), two = FrameOf(2, "{}");

    // Five bytes end inside the head: the length is complete but the id is not, so nothing may be
    // handed out yet.
    peer->Send(one.substr(0, 5));
    Ticks(3);
    EXPECT_TRUE(received.empty());
    // The rest of the first frame and the whole second one arrive together, and must come out as
    // two packets.
    peer->Send(one.substr(5) + two);
    ASSERT_TRUE(TickUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received[0].CmdId, 1);
    EXPECT_EQ(received[0].PacketString, R"({"n":1})");
    EXPECT_EQ(received[1].CmdId, 2);

    // A frame too short for its head reads as nothing, and the stream goes on after it.
    peer->Send("\x00\x00\x00\x05\x01"s + FrameOf(3, "{}"));
    ASSERT_TRUE(TickUntil([&] { return received.size() == 4; }));
    // The length 5 covers its own four bytes and one more, so there is no whole id to read. The
    // length is still enough to find where the next frame begins.
    EXPECT_EQ(received[2].CmdId, -1);
    EXPECT_EQ(received[2].PacketString, "NULL");
    EXPECT_EQ(CountLines("[ERROR getNetHttpPacket] : StackTrace: "), 1);
    EXPECT_EQ(received[3].CmdId, 3);
    EXPECT_TRUE(client.IsRunning());
}

TEST_F(SocketClientTest, FrameOfNoLengthCloses) {
    const Listener listener;
    const auto peer = Connect(listener);
    // A length of zero gives no way to find the next frame, so the client closes instead of
    // skipping it.
    peer->Send("\x00\x00\x00\x00\x00\x00\x00\x01"s);
    ASSERT_TRUE(TickUntil([&] { return !closes.empty(); }));
    EXPECT_EQ(closes, std::vector{int(NetClient::NET_ERROR_ILLEGAL_PACKAGE)});
    EXPECT_FALSE(client.IsRunning());
}

TEST_F(SocketClientTest, AFrameThatABadLengthFollowsIsHandedOutOnce) {
    PackageHandlerClient& handler = client.packageHandler;
    const std::string noLength(JsonMsgPacket::HeadBytes, '\0');
    // The whole frame in front is taken before the bad length throws, and it waits in the handler
    // until Distribute.
    EXPECT_THROW(handler.ReceiveData(FrameOf(1, "{}") + noLength), Fault);
    EXPECT_THROW(handler.ReceiveData(FrameOf(2, "{}")), Fault) << "the bad length still stands in front";
    handler.Distribute();
    // The second call must neither queue frame 1 again nor get past the bad length to frame 2.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].CmdId, 1);
}

TEST_F(SocketClientTest, AnUnreadableMessageTellsThePlayerAndThenLogsWhy) {
    JsonMsgPacket packet;
    // The frame itself is well formed. Only the body is wrong, with a string where the guild's
    // data should be.
    packet.SetMsgPacket(FrameOf(CommandId::GetGuild, R"({"guildData":"none"})"));
    // Drops what was logged so far, so that only the lines of UnpackMessage are looked at.
    lines.clear();
    EXPECT_FALSE(packet.UnpackMessage<ToGetGuildResponse>());
    std::vector<std::string> said;
    for (const std::string& line : lines) {
        if (line.starts_with("漂浮Tips:") || line.starts_with("[ERROR UnpackMessage]")) said.push_back(line);
    }
    ASSERT_GE(said.size(), 2u);
    EXPECT_EQ(said.front(), "漂浮Tips:服务器传输数据错误");
    EXPECT_THAT(said.back(), testing::StartsWith("[ERROR UnpackMessage]"));
    EXPECT_GT(said.back().size(), std::string_view("[ERROR UnpackMessage]").size()) << "with the reason";
}

TEST_F(SocketClientTest, ReassemblyHoldsItsCapacityAndNotAByteMore) {
    const Listener listener;
    const auto peer = Connect(listener);
    // The head announces 1,048,576 bytes, so the frame stays unfinished and its bytes pile up.
    // This needs a length greater than StreamCapacity.
    const std::string head = intToBytes(1 << 20) + intToBytes(1);
    // The head counts towards the capacity, so the padding is shortened by its size and the stream
    // is filled exactly.
    peer->Send(head + std::string(PackageHandlerClient::StreamCapacity - head.size(), ' '));
    Ticks(20);
    EXPECT_TRUE(closes.empty());
    peer->Send(" ");
    ASSERT_TRUE(TickUntil([&] { return !closes.empty(); }));
    EXPECT_EQ(closes, std::vector{int(NetClient::NET_ERROR_ILLEGAL_PACKAGE)});
}

TEST_F(SocketClientTest, RefusedConnectClosesThenReports) {
    // The temporary Listener is gone at the end of this statement, which leaves a port that nobody
    // listens on.
    client.Init("127.0.0.1", Listener().Port());
    client.Connect();
    ASSERT_TRUE(TickUntil([&] { return !connects.empty(); }));
    EXPECT_EQ(closes, std::vector{int(NetClient::NET_ERROR_FAIL_TO_CONNECT)});
    EXPECT_EQ(connects, std::vector{int(NetClient::ConnectRefused)});
    EXPECT_EQ(reasons[0], "远程主机积极的拒绝访问");
    EXPECT_FALSE(client.IsRunning());
}

TEST_F(SocketClientTest, ConnectThatHangsGivesUpAfterTwoSecondsOfFrames) {
    // Nothing is ever accepted here. The clients in `queued` take up the tiny backlog and stay
    // alive to keep it full, so the next attempt gets no answer.
    const Listener full(0);
    std::vector<std::unique_ptr<NetClient>> queued;
    for (int i = 0; i < 4; ++i) {
        queued.push_back(std::make_unique<NetClient>());
        queued.back()->Init("127.0.0.1", full.Port());
        queued.back()->Connect();
    }
    client.Init("127.0.0.1", full.Port());
    client.Connect();
    // 119 frames are about 1.98 s, just under the limit, and the double tick below brings the
    // total to 121 frames or about 2.02 s. There is no sleep, so the limit is shown to count tick
    // time.
    for (int i = 0; i < 119 && connects.empty(); ++i) client.Tick(Frame);
    EXPECT_TRUE(connects.empty());
    client.Tick(Frame * 2);
    EXPECT_EQ(connects, std::vector{int(NetClient::ConnectGaveUp)});
    EXPECT_EQ(reasons[0], "连接超时啦");
    Ticks(3);
    EXPECT_EQ(connects.size(), 1u) << "a late end of the attempt is not reported";
}

TEST_F(SocketClientTest, MessageBeforeTheConnectionIsDropped) {
    const Listener listener;
    client.Init("127.0.0.1", listener.Port());
    JsonMsgPacket early;
    early.SetMsgPacket(5, "{}");
    client.SendMessage(early);
    EXPECT_TRUE(connects.empty()) << "a client that never ran does not connect for a message";
    const auto peer = Connect(listener);
    Ticks(5);
    // The early message was not kept for later either. The wait is short because nothing is
    // expected.
    EXPECT_EQ(peer->Receive(100, 50), "");
    EXPECT_THROW(NetClient().Connect(), Fault);
}

TEST_F(SocketClientTest, NextConnectionStartsWithAnEmptyStream) {
    const Listener listener;
    auto peer = Connect(listener);
    // Leaves 10 bytes of a 21-byte frame in the client's stream.
    peer->Send(FrameOf(9, R"({"cut":"off"})").substr(0, 10));
    Ticks(3);
    peer.reset();
    ASSERT_TRUE(TickUntil([&] { return !closes.empty(); }));
    EXPECT_EQ(closes, std::vector{int(NetClient::NET_ERROR_ZERO_BYTE)});

    peer = Connect(listener);
    // Had the old 10 bytes stayed, these 10 would only bring that frame to 20 of its 21 bytes, and
    // nothing would be handed out.
    peer->Send(FrameOf(4, "{}"));
    ASSERT_TRUE(TickUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received[0].CmdId, 4);
    EXPECT_EQ(received[0].PacketString, "{}");
}

TEST_F(SocketClientTest, ResetForgetsTheStagedFrame) {
    const Listener listener;
    const auto peer = Connect(listener);
    JsonMsgPacket staged;
    staged.SetMsgPacket(6, "{}");
    client.SendMessage(staged);
    client.Tick(Frame);  // Stages it; the next poll would send it.
    client.Reset();
    Ticks(5);
    EXPECT_EQ(peer->Receive(100, 50), "");
    JsonMsgPacket next;
    next.SetMsgPacket(8, "[]");
    // The connection survives the Reset, so a new message still goes out, with nothing of the
    // staged one before it.
    client.SendMessage(next);
    Ticks(5);
    EXPECT_EQ(peer->Receive(100), FrameOf(8, "[]"));
}

TEST_F(SocketClientTest, ShutdownClosesWithItsReason) {
    const Listener listener;
    const auto peer = Connect(listener);
    client.Shutdown("正常销毁客户端连接");
    // The close is reported within Shutdown itself, as no tick has run since.
    EXPECT_EQ(closes, std::vector{int(NetClient::NET_ERROR_ON_DESTROY)});
    EXPECT_FALSE(client.Connected());
    EXPECT_EQ(peer->Receive(10), "") << "the peer sees the close";
}

}  // namespace
}  // namespace Tolva
