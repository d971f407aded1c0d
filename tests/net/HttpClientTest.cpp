/*
 * Tests the HTTP client against loopback peers that send exact bytes, from well-formed answers to
 * endless, broken or absent ones. A test sends a request, runs frames until its completion has put
 * a result into the fixture's list, and then reads the state, the answer and sometimes the time
 * taken. AnswerReader, which parses the bytes, is also fed directly, without sockets. Both ways
 * use one table of endless answers, so a case added there must suit both.
 */
#include <chrono>
#include <iostream>

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/http/AnswerReader.h"
#include "engine/http/Http.h"
#include "tests/net/NetTest.h"
#include "tests/net/RawPeer.h"

namespace Tolva {
namespace {

using namespace std::string_literals;

class HttpClientTest : public NetTest {
protected:
    // The application is the owner, so the completion is not dropped, as it is for an owner that
    // has been destroyed. Each result is copied into the list and stays readable after the
    // completion has returned.
    HttpRequestId Send(HttpRequest request) {
        return Http::Send(std::move(request), Http::Application(),
                          [this](const HttpResult& result) { results.push_back(result); });
    }
    // Counts all results in the list, not the new ones, so a test that sends in a loop has to
    // clear the list each time round. False when RunUntil's default of five seconds runs out.
    bool Ended(size_t count = 1) {
        return RunUntil([&] { return results.size() >= count; });
    }

    std::vector<HttpResult> results;
};

TEST_F(HttpClientTest, FinishedRequestsCarryStatusHeadersAndBody) {
    const RawHttpPeer peer([](const std::string&) { return RawHttpPeer::Response(404, "gone", "X-A: 1\r\n"); });
    Send({.url = peer.Url() + "/x"});
    ASSERT_TRUE(Ended());
    const HttpResult& result = results[0];
    // Finished means that a whole answer arrived, whatever its status; IsSuccess judges the
    // status. A caller that looks at the state alone would take this 404 for a good answer.
    EXPECT_EQ(result.state, HttpState::Finished);
    ASSERT_TRUE(result.response);
    EXPECT_EQ(result.response->status, 404);
    EXPECT_EQ(result.response->message, "Status");
    // Sent as "X-A" and asked for as "x-a": header names are found without regard to case.
    EXPECT_EQ(result.response->Header("x-a"), "1");
    EXPECT_EQ(result.response->body, "gone");
    EXPECT_FALSE(result.IsSuccess());
}

TEST_F(HttpClientTest, SuccessIsTwoHundredsAndNotModified) {
    // The pairs sit on the edges: 299 still counts and 199 does not. 304 counts although it lies
    // outside the two hundreds, while its neighbour 301 fails.
    for (const auto& [status, success] : std::vector<std::pair<int, bool>>{
             {200, true}, {299, true}, {304, true}, {301, false}, {199, false}, {500, false}}) {
        EXPECT_EQ(HttpResponse{.status = status}.IsSuccess(), success) << status;
    }
}

TEST_F(HttpClientTest, PostSendsTheRawBodyWithNoContentType) {
    const RawHttpPeer peer([](const std::string&) { return RawHttpPeer::Response(200, ""); });
    // The s suffix keeps the body at five bytes. Without it the string would end at the leading
    // NUL and nothing would be sent.
    Send({.url = peer.Url() + "/p", .method = HttpMethod::Post, .body = "\0\x01raw"s});
    ASSERT_TRUE(Ended());
    const std::string request = peer.Requests().at(0);
    EXPECT_EQ(RawHttpPeer::BodyOf(request), "\0\x01raw"s);
    // With an Expect header a client may hold back the body until an interim answer comes, while
    // RawHttpPeer reads on for the body before it replies.
    EXPECT_THAT(request,
                testing::Not(testing::AnyOf(testing::HasSubstr("Content-Type"), testing::HasSubstr("Expect"))));
}

TEST_F(HttpClientTest, ARequestThatReadsEveryBodyReadsItsAnswerByEveryFraming) {
    struct Case {
        const char* name;
        std::string reply;
        HttpState state;
        int status = 0;
        std::string body;
    };
    // HTTP gives 204 and 304 no body, so these two are read only because the request asks for it
    // with bodyWithEveryStatus. In the chunked answer ";x=1" is an extension to be skipped, and
    // the chunks of 3 and 2 bytes join to "abcde". The cut-off answer promises 400 bytes and
    // closes after 5, which must be an error and not a short body.
    const Case cases[] = {
        {"304 with a body", RawHttpPeer::Response(304, "\0\0\x03\xE9{}"s), HttpState::Finished, 304, "\0\0\x03\xE9{}"s},
        {"204 with a body", RawHttpPeer::Response(204, "abcd"), HttpState::Finished, 204, "abcd"},
        {"interim answer first", "HTTP/1.1 100 Continue\r\n\r\n" + RawHttpPeer::Response(200, "ok"),
         HttpState::Finished, 200, "ok"},
        {"chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=1\r\nabc\r\n2\r\nde\r\n0\r\n\r\n",
         HttpState::Finished, 200, "abcde"},
        {"up to the close", "HTTP/1.1 200 OK\r\n\r\nall of it", HttpState::Finished, 200, "all of it"},
        {"cut off", "HTTP/1.1 200 OK\r\nContent-Length: 400\r\n\r\nshort", HttpState::Error},
        {"no HTTP", "\x16\x03\x01\x02\x00\x01"s, HttpState::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        results.clear();
        const RawHttpPeer peer([&](const std::string&) { return c.reply; });
        Send({.url = peer.Url() + "/p?q=1", .method = HttpMethod::Post, .body = "\0raw"s, .bodyWithEveryStatus = true});
        ASSERT_TRUE(Ended());
        EXPECT_EQ(results[0].state, c.state) << results[0].error;
        // A response exists just for finished requests, so the status and body that the two error
        // cases leave at their defaults are not compared.
        EXPECT_EQ(results[0].response.has_value(), c.state == HttpState::Finished);
        if (!results[0].response) continue;
        EXPECT_EQ(results[0].response->status, c.status);
        EXPECT_EQ(results[0].response->body, c.body);
        const std::string request = peer.Requests().at(0);
        // The query has to stay in the request line, and Host has to follow at once with the port
        // included.
        EXPECT_THAT(request, testing::StartsWith("POST /p?q=1 HTTP/1.1\r\nHost: 127.0.0.1:"));
        EXPECT_EQ(RawHttpPeer::BodyOf(request), "\0raw"s);
    }
}

// Bytes that never make an answer: the same piece again and again after a start.
struct EndlessAnswer {
    const char* name;
    std::string start;
    std::string more;
    bool head = true;  // Whether the bytes count against the bound of a head, rather than that of a body.
};

// The chunk size 400 is hexadecimal and announces the 1024 letters after it. Of the two trailer
// cases, the first repeats whole lines while the second never ends its line, so a bound that was
// checked only at line ends would miss it.
const EndlessAnswer EndlessAnswers[] = {
    {"interim answers", "", "HTTP/1.1 100 Continue\r\n\r\n"},
    {"interim answers with headers", "", "HTTP/1.1 102 Processing\r\nX-Wait: 1\r\n\r\n"},
    {"header lines", "HTTP/1.1 200 OK\r\n", "X-More: 1\r\n"},
    {"trailer lines", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n0\r\n", "X-Trailer: 1\r\n"},
    {"one trailer line", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nX-Trailer: ", "1"},
    {"chunks", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n", "400\r\n" + std::string(1024, 'a') + "\r\n",
     false},
    {"a body up to the close", "HTTP/1.1 200 OK\r\n\r\n", "body", false},
};

TEST(AnswerReaderTest, InterimAnswersAndTrailersCountAgainstTheHeadsBound) {
    for (const EndlessAnswer& answer : EndlessAnswers) {
        SCOPED_TRACE(answer.name);
        AnswerReader reader;
        AnswerReader::Progress progress = reader.Add(answer.start, false);
        size_t added = answer.start.size();
        // A piece holds whole repeats and is a little over 16 KiB at most. A refusal shows only
        // after a piece has been added, so `added` can pass the reader's bound by nearly that
        // much, and the limits below leave room for it.
        std::string piece;
        while (piece.size() < (16 << 10)) piece += answer.more;
        // The 4 MiB stop the loop for a reader that never refuses; it then fails the check below
        // instead of running forever.
        while (progress == AnswerReader::Progress::Reading && added < (4 << 20)) {
            progress = reader.Add(piece, false);
            added += piece.size();
        }
        EXPECT_EQ(progress, AnswerReader::Progress::Broken) << added << " bytes read";
        // A body may be longer than a head, but no longer than a megabyte, which reads as JSON within a few frames.
        EXPECT_LE(added, answer.head ? (96u << 10) : (1u << 20) + (32u << 10));
    }
    // Within the bound, both are read and passed over.
    std::string interim;
    // Fifty of these at 25 bytes each come to 1250 bytes, so a large number of interim answers
    // alone must not break the reader.
    for (int i = 0; i < 50; ++i) interim += "HTTP/1.1 100 Continue\r\n\r\n";
    AnswerReader reader;
    EXPECT_EQ(reader.Add(interim + "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                   "3\r\nabc\r\n0\r\nX-A: 1\r\nX-B: 2\r\n\r\n",
                         false),
              AnswerReader::Progress::Done);
    const HttpResponse response = reader.Take();
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "abc");
}

// A peer that writes faster than the game reads, or trickles, or holds the connection: the request ends when its time
// is up, or sooner, and meanwhile every frame reads only a little of it.
TEST_F(HttpClientTest, EndlessAnswersEndInTimeAndNeverStallAFrame) {
    std::vector<EndlessAnswer> answers(std::begin(EndlessAnswers), std::end(EndlessAnswers));
    // An answer with an empty `more` belongs here and not in the shared table: the AnswerReader
    // test repeats `more` until a piece is full and would loop forever on it.
    answers.push_back({"half a body, then nothing", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf", "", false});
    using Wall = std::chrono::steady_clock;
    // Without a pause the peer writes as fast as it can; with 20 it waits that many milliseconds
    // before each repeat, so that few bytes arrive and the time limit has to end the request.
    for (const int pause : {0, 20}) {
        for (const EndlessAnswer& answer : answers) {
            if (pause && !answer.head) continue;  // A slow body is a silent peer's case.
            SCOPED_TRACE(std::string(answer.name) + (pause ? ", trickled" : ""));
            results.clear();
            // This is a running maximum over the frames, so without the reset one slow frame would
            // fail each case after it.
            slowestFrame = {};
            const StreamingPeer peer(answer.start, answer.more, pause);
            const auto start = Wall::now();
            Send({.url = peer.Url() + "/",
                  .method = HttpMethod::Post,
                  .body = "x",
                  .connectTimeout = 1,
                  .totalTimeout = 0.5f,
                  .bodyWithEveryStatus = true});
            // Frames are paced as in the game, so bytes pile up between them. RunUntil would wake
            // as soon as something arrived and find less to read in each frame.
            ASSERT_TRUE(RunPacedUntil([&] { return !results.empty(); }));
            // The request may take 500 ms in total, which leaves 300 ms for the pacing of frames
            // and a busy machine.
            EXPECT_LT(Wall::now() - start, std::chrono::milliseconds(800));
            // The exact state is left open: a fast answer can run into the reader's bound, while a
            // trickled one can run out of time first.
            EXPECT_NE(results[0].state, HttpState::Finished);
            EXPECT_LT(slowestFrame, std::chrono::milliseconds(50)) << "the slowest frame";
        }
    }
}

TEST_F(HttpClientTest, RefusedConnectionIsAnError) {
    // The temporary listener is closed at the end of this statement, which leaves a port number on
    // which nobody listens any more.
    const int port = Listener().Port();
    Send({.url = "http://127.0.0.1:" + std::to_string(port) + "/"});
    ASSERT_TRUE(Ended());
    EXPECT_EQ(results[0].state, HttpState::Error);
    EXPECT_FALSE(results[0].error.empty());
    EXPECT_FALSE(results[0].response);
}

TEST_F(HttpClientTest, SilentPeerTimesOut) {
    // An empty reply makes RawHttpPeer hold the connection open without answering. The connection
    // succeeds, so it is the total time that runs out, and the state is TimedOut rather than
    // ConnectionTimedOut.
    const RawHttpPeer peer([](const std::string&) { return ""s; });
    Send({.url = peer.Url() + "/", .connectTimeout = 1, .totalTimeout = 0.3f});
    ASSERT_TRUE(Ended());
    EXPECT_EQ(results[0].state, HttpState::TimedOut);
}

TEST_F(HttpClientTest, PeerThatNeverAcceptsTimesOutConnecting) {
    // A listener whose queue is full drops further connection attempts unanswered.
    const Listener full(0);
    std::vector<int> queued;
    // Nobody accepts, so these attempts fill the queue. They are non-blocking because those that
    // find no room would otherwise hang here, and they stay open until the result is in, so that
    // no place comes free for the request under test.
    for (int i = 0; i < 4; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(full.Port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        queued.push_back(socket);
    }
    Send({.url = "http://127.0.0.1:" + std::to_string(full.Port()) + "/", .connectTimeout = 0.3f, .totalTimeout = 5});
    ASSERT_TRUE(Ended());
    EXPECT_EQ(results[0].state, HttpState::ConnectionTimedOut);
    for (const int socket : queued) ::close(socket);
}

TEST_F(HttpClientTest, WaitingRequestsNeverStallAFrame) {
    const RawHttpPeer silent([](const std::string&) { return ""s; });
    const RawHttpPeer slowBody(
        [](const std::string&) { return RawHttpPeer::Response(200, std::string(256 << 10, 'b')); });
    // Twenty requests in all: ten that run out of their one second, and ten that bring a body of
    // 256 KiB.
    for (int i = 0; i < 10; ++i) {
        Send({.url = silent.Url() + "/", .totalTimeout = 1});
        Send({.url = slowBody.Url() + "/"});
    }
    using Wall = std::chrono::steady_clock;
    auto slowest = Wall::duration::zero();
    for (const auto end = Wall::now() + std::chrono::seconds(10); results.size() < 20 && Wall::now() < end;) {
        // The wait stays outside the measured time, so a frame is charged for its own work alone.
        Http::WaitForActivity(1);
        const auto start = Wall::now();
        RunFrames();
        slowest = std::max(slowest, Wall::now() - start);
    }
    ASSERT_EQ(results.size(), 20u);
    std::cout << "slowest frame with 20 requests under way: "
              << std::chrono::duration<double, std::milli>(slowest).count() << " ms\n";
    EXPECT_LT(slowest, std::chrono::milliseconds(50)) << "the slowest frame";
}

TEST_F(HttpClientTest, AbortCompletesAtOnceAndOnlyOnce) {
    const RawHttpPeer peer([](const std::string&) { return ""s; });
    const HttpRequestId id = Send({.url = peer.Url() + "/"});
    // Two frames get the request under way, so that it is not aborted before it has begun.
    RunFrames(2);
    Http::Abort(id);
    // No frame has run since the abort, so the completion was called within Abort itself. The
    // second call, for a request that has ended, must do nothing.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].state, HttpState::Aborted);
    EXPECT_EQ(results[0].id, id);
    Http::Abort(id);
    RunFor(0.1f);
    EXPECT_EQ(results.size(), 1u);
    EXPECT_EQ(Http::PendingCount(), 0);
}

TEST_F(HttpClientTest, CompletionNeverRunsInsideSendAndNotForAGoneOwner) {
    const RawHttpPeer peer([](const std::string&) { return RawHttpPeer::Response(200, "x"); });
    auto owner = std::make_unique<Object>();
    int heard = 0;
    // The first request loses its owner before a frame has run. The second goes to the same peer
    // and serves as a marker: once it has ended and a little more time has passed, the first has
    // had its chance to call back.
    Http::Send({.url = peer.Url()}, *owner, [&](const HttpResult&) { ++heard; });
    Send({.url = peer.Url()});
    EXPECT_TRUE(results.empty());
    owner.reset();
    ASSERT_TRUE(Ended());
    RunFor(0.1f);
    EXPECT_EQ(heard, 0);
}

TEST_F(HttpClientTest, FailingCompletionIsCaughtAndCounted) {
    const RawHttpPeer peer([](const std::string&) { return RawHttpPeer::Response(200, "x"); });
    Http::Send({.url = peer.Url()}, Http::Application(), [](const HttpResult&) { throw Fault("broken handler"); });
    Send({.url = peer.Url()});
    ASSERT_TRUE(Ended());
    // Either request may end first, so the one with the failing handler is waited for as well;
    // otherwise its fault could be counted too early.
    RunUntil([] { return Http::PendingCount() == 0; });
    EXPECT_EQ(Faults::Count(), 1);
    Faults::Reset();
}

}  // namespace
}  // namespace Tolva
