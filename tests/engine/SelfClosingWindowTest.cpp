// A window that destroys itself in its own click handler while a tween, a routine and a request are pending.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/http/Http.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

// A loopback port that takes connections and never answers.
class SilentServer {
public:
    // Listens but never accepts. The kernel still finishes a handshake from the listen queue, so a
    // client connects, sends its request and is left waiting for a reply.
    SilentServer() {
        socket_ = socket(AF_INET, SOCK_STREAM, 0);
        // Port 0 lets the kernel pick a free port, so parallel runs do not collide; getsockname
        // then reads back the number chosen.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(socket_, 4);
        socklen_t length = sizeof address;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() { Close(); }
    // May be called twice: the exchange leaves -1 behind, so the destructor does nothing after a
    // test has closed the server early.
    void Close() {
        if (socket_ >= 0) close(std::exchange(socket_, -1));
    }
    std::string Url() const { return fmt::format("http://127.0.0.1:{}/guild", port_); }

private:
    int socket_ = -1;
    int port_ = 0;
};

// Kept outside the window, because the checks read these after the window is gone. The weak
// pointer watches the handler's shared value without keeping it alive.
struct Counters {
    int routineSteps = 0;
    int tweenSteps = 0;
    int completions = 0;
    int clicks = 0;
    std::weak_ptr<int> held;
};
Counters counters;

class ClosingWindow : public Component {
public:
    Control<Button> CloseBtn{this, "CloseBtn"};
    std::string url;

    void Awake() override {
        CloseBtn->SetOnClick([this, held = std::make_shared<int>(0)] {
            ++counters.clicks;
            counters.held = held;
            DestroyNode();
            CloseBtn->SetOnClick(nullptr);  // Frees this handler's captures; the call goes on in a copy.
            Tweens().Fade(*this, 0, 1).OnComplete([] { ++counters.completions; });
            // The routine never ends by itself and its closure owns a copy of held. The weak
            // pointer can therefore expire only once this routine has been torn down as well.
            StartCoroutine([held]() -> Routine {
                for (;;) co_await Wait::NextFrame();
            });
            *held += 1;
        });
    }

    // Leaves three things pending at once: a tween of five seconds, an endless routine, and a
    // request that gets no answer while the server is open.
    void Open(const std::string& address) {
        Tweens().MoveLocalX(*this, 100, 5).OnUpdate([] { ++counters.tweenSteps; });
        StartCoroutine([]() -> Routine {
            for (;;) {
                co_await Wait::NextFrame();
                ++counters.routineSteps;
            }
        });
        Http::Send({.url = address, .method = HttpMethod::Post, .body = "body"}, this,
                   [](const HttpResult&) { ++counters.completions; });
    }
};
TOLVA_COMPONENT(ClosingWindow);

class SelfClosingWindowTest : public EngineTest {};

TEST_F(SelfClosingWindowTest, EndsCleanlyWithEverythingItHadPending) {
    counters = {};
    SilentServer server;
    Http::Application();  // The client is an object of its own, made on first use.
    const size_t objectsBefore = Object::LiveCount();
    const Ref<ClosingWindow> window = Make(R"(
<ClosingWindow with="Panel" depth="400">
  <Button name="CloseBtn" box="300,200" pos="100,-50"/>
</ClosingWindow>)")
                                          ->GetComponent<ClosingWindow>();
    window->Open(server.Url());
    RunFrames(5);
    // The three asserts prove that work really is pending; without them the later checks could
    // pass on a window that had started nothing.
    ASSERT_EQ(Http::PendingCount(), 1);
    ASSERT_GT(counters.routineSteps, 0);
    ASSERT_GT(counters.tweenSteps, 0);
    const int routineSteps = counters.routineSteps, tweenSteps = counters.tweenSteps;

    Click({100, -50});
    EXPECT_EQ(counters.clicks, 1);
    EXPECT_FALSE(window);
    EXPECT_TRUE(counters.held.expired()) << "the routine started in the handler ended with the window";
    server.Close();  // The request now ends in failure, with nobody left to hear it.
    // Bounded to 120 rounds, so a request that never ends cannot hang the test.
    for (int frame = 0; frame < 120 && Http::PendingCount() > 0; ++frame) {
        Http::WaitForActivity(10);
        RunFrames();
    }
    RunFrames(10);
    EXPECT_EQ(counters.completions, 0);
    EXPECT_EQ(counters.routineSteps, routineSteps + 1) << "it ran on to the end of the frame of its Destroy";
    // An upper bound only, as the tween may or may not take its step in the frame of the click.
    EXPECT_LE(counters.tweenSteps, tweenSteps + 1);
    EXPECT_EQ(Object::LiveCount(), objectsBefore);
    // A second click on the same spot must reach no handler, so the count stays at 1.
    Click({100, -50});
    EXPECT_EQ(counters.clicks, 1);
}

}  // namespace
}  // namespace Tolva
