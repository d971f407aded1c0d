/*
 * Sends requests through SimpleHttp to raw peers, then checks both the bytes that arrived and what
 * the callback was told. Record makes a callback that appends each result to `calls`, with an
 * empty entry for a null result, and notes whether the SimpleHttp node was in the scene at that
 * moment. The peers answer on their own threads while the tests run frames, so a test waits for
 * `calls` or the peer's request list to grow before it looks at them.
 */
#include <gmock/gmock.h>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "net/download/SimpleHttp.h"
#include "tests/net/NetTest.h"
#include "tests/net/RawPeer.h"

namespace Tolva {
namespace {

using namespace std::string_literals;

class SimpleHttpTest : public NetTest {
protected:
    HttpCallback Record() {
        return [this](const HttpResult* result) {
            // The result is copied, because the tests read it long after the callback has
            // returned.
            calls.push_back(result ? std::optional(*result) : std::nullopt);
            hostAliveAtCallback = Scene::Root().Find("SimpleHttp") != nullptr;
        };
    }
    bool HostExists() const { return Scene::Root().Find("SimpleHttp") != nullptr; }

    std::vector<std::optional<HttpResult>> calls;
    bool hostAliveAtCallback = false;
};

TEST_F(SimpleHttpTest, GetEscapesEveryByteOfTheQuery) {
    const RawHttpPeer peer([](const std::string&) { return RawHttpPeer::Response(200, "ok"); });
    SimpleHttp::HttpGet(peer.Url() + "/q", HttpFields{{"a", "1"}, {"名", "x y"}}, Record(), 10);
    SimpleHttp::HttpGet(peer.Url() + "/plain", std::nullopt, Record(), 10);
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 2; }));
    // Plain letters are escaped too: "a" is byte 0x61 and becomes %61, and the one character 名
    // becomes its three UTF-8 bytes. The two requests may arrive in either order.
    EXPECT_THAT(peer.Requests(),
                testing::UnorderedElementsAre(testing::StartsWith("GET /q?%61=%31&%E5%90%8D=%78%20%79 HTTP/1.1"),
                                              testing::StartsWith("GET /plain HTTP/1.1")));
    EXPECT_EQ(CountLines("wwwhttp get url="), 2);
    // Both requests get the same answer, so it does not matter which one finished first.
    ASSERT_TRUE(calls[0]);
    EXPECT_EQ(calls[0]->response->body, "ok");
}

TEST_F(SimpleHttpTest, CallbackRunsBeforeTheHostGoesInTheSameFrame) {
    const RawHttpPeer peer([](const std::string&) { return RawHttpPeer::Response(404, "no"); });
    SimpleHttp::HttpGet(peer.Url(), std::nullopt, Record(), 10);
    ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }));
    EXPECT_TRUE(hostAliveAtCallback);
    // No further frame is run before this check, so the node must already be gone when the wait
    // ends.
    EXPECT_FALSE(HostExists());
    EXPECT_EQ(calls[0]->response->status, 404) << "the caller reads failures itself";
}

TEST_F(SimpleHttpTest, PostWithBothSendsTheFormAndThenTheBytesAndReportsTheBytes) {
    // The bytes' answer is held until the form's has come, so the first answer to arrive is the form's.
    RawHttpPeer peer([](const std::string& request) {
        // Only the JSON body starts with a brace; the form's body starts with %6B. The empty reply
        // makes the peer hold the JSON request open.
        return RawHttpPeer::BodyOf(request).starts_with("{") ? ""s : RawHttpPeer::Response(200, "form");
    });
    SimpleHttp::HttpPost(peer.Url() + "/both", HttpFields{{"k", "v"}}, "{\"x\":1}", Record(), 10);
    // AnswerHeld reaches only connections held at that moment, so both requests have to be in
    // before it is called.
    ASSERT_TRUE(RunUntil([&] { return peer.Requests().size() == 2; }));
    // Gives the form's answer time to arrive, so that a wrong report of it would show up in
    // `calls`.
    RunFor(0.2f);
    EXPECT_TRUE(calls.empty()) << "the form's answer is not the one reported";
    peer.AnswerHeld([](const std::string&) { return RawHttpPeer::Response(200, "bytes"); });
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 1; }));
    ASSERT_TRUE(calls[0]);
    EXPECT_EQ(calls[0]->response->body, "bytes");

    SimpleHttp::HttpPost(peer.Url() + "/form", HttpFields{{"k", "v w"}}, std::nullopt, Record(), 10);
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls[1]->response->body, "form");

    const std::vector<std::string> requests = peer.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_THAT(requests,
                testing::Contains(testing::AllOf(testing::StartsWith("POST /both HTTP/1.1"),
                                                 testing::HasSubstr("Content-Type: application/json;charset=UTF-8\r\n"),
                                                 testing::EndsWith("\r\n\r\n{\"x\":1}"))));
    EXPECT_THAT(requests, testing::Contains(
                              testing::AllOf(testing::StartsWith("POST /both HTTP/1.1"),
                                             testing::HasSubstr("Content-Type: application/x-www-form-urlencoded\r\n"),
                                             testing::EndsWith("\r\n\r\n%6B=%76"))));
    // The two requests to /both may come in either order, but this one was sent after they had
    // arrived, so its index is fixed.
    EXPECT_THAT(requests[2], testing::StartsWith("POST /form HTTP/1.1"));
    EXPECT_EQ(RawHttpPeer::BodyOf(requests[2]), "%6B=%76%20%77");
}

TEST_F(SimpleHttpTest, TimeOutReportsNothingAndEndsTheCall) {
    const RawHttpPeer peer([](const std::string&) { return ""s; });
    // A limit of 0 runs out at once, and the callback gets a null result although the peer never
    // answers.
    SimpleHttp::HttpGet(peer.Url(), std::nullopt, Record(), 0);
    RunFrames();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FALSE(calls[0]);
    RunFrames();
    EXPECT_FALSE(HostExists());

    SimpleHttp::HttpGet(peer.Url(), std::nullopt, Record(), 0.5f);
    // At 60 frames a second the limit of 0.5 s is 30 frames: after 29 the call is still waiting,
    // and after 31 it must have ended.
    RunFrames(29);
    EXPECT_EQ(calls.size(), 1u) << "counted in frames of game time";
    RunFrames(2);
    EXPECT_EQ(calls.size(), 2u);
    // More frames must not bring a second report for the same call.
    RunFor(0.1f);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SimpleHttpTest, OtherTypesDoNothing) {
    const Ref<SimpleHttp> host = SimpleHttp::newInstance();
    // Calls startHttp directly, since the request type is a plain string there. An unknown type
    // neither sends a request nor calls back.
    host->startHttp({._url = "http://127.0.0.1:1/", ._type = "PUT", .callbackDel = Record()});
    RunFrames(3);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Http::PendingCount(), 0);
}

}  // namespace
}  // namespace Tolva
