/*
 * Couples a manually clocked engine, and a local server where one is needed, to scripted input.
 * Taps, drags and keys push events into Input and then run a frame, and waits are counted in
 * frames, not in elapsed time. All of them end in RunFrame, which deals with pending requests,
 * times the engine's frame and calls onFrame. Teardown and restarts drop the engine first, while
 * the server and the data folder still exist.
 */
#include "tools/driver/Driver.h"

#include <chrono>

#include "app/MainGame.h"
#include "engine/base/Clock.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/http/Http.h"
#include "engine/input/WidgetInput.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"
#include "server/LocalServer.h"
#include "tools/driver/DriverCommand.h"
#include "tools/driver/SceneQueries.h"

namespace Tolva {
namespace {

// The discard port, on which nothing listens.
constexpr std::string_view NoServer = "http://127.0.0.1:9";

// Rounds up, so a wait is never cut short by a fraction of a frame; the small subtraction absorbs
// float error. A product of 30.0001 gives 30 frames, not 31, while 30.5 gives 31.
int FramesIn(float seconds) {
    return static_cast<int>(std::ceil(seconds * Time::FramesPerSecond - 1e-3f));
}

}  // namespace

Driver::Driver(DriverOptions options) : options_(std::move(options)) {
    GameOptions& game = options_.game;
    if (game.dataFolder.empty()) game.dataFolder = temporary_.emplace().Path();
    // Fixed once from the first data folder, so RestartAs can change the profile while the server
    // keeps its store.
    serverFolder_ = game.dataFolder / "server";
    Log::EchoToTerminal(game.verbose);
    // Set before Launch, so that the engine starts at the chosen time.
    Clock::UseManual(options_.now);
    if (options_.offline) {
        game.serverUrl = NoServer;
    } else if (game.serverUrl.empty()) {
        StartServer();
        game.serverUrl = server_->Url();
    }
    Launch();
}

Driver::~Driver() {
    engine_.reset();
    server_.reset();
    Clock::UseSystem();
}

void Driver::Launch() {
    EngineSettings settings = options_.game.ForEngine(options_.seed);
    settings.sound = false;  // It runs faster than sound can follow; what would have played is still recorded.
    engine_ = std::make_unique<Engine>(settings);
    MainGame::Launch(options_.game);
}

void Driver::Restart() {
    // Passes a copy, because RestartAs assigns to the very field that this path comes from.
    RestartAs(std::filesystem::path(options_.game.dataFolder));
}

void Driver::RestartAs(const std::filesystem::path& dataFolder) {
    Require(Faults::Count() == 0, "a fault before the restart: {}", Faults::Last());
    // Read while the old engine still runs and set again below, so the new run goes on from the
    // time reached, not from options_.now.
    const DateTime now = Clock::UtcNow();
    engine_.reset();
    Clock::UseManual(now);
    options_.game.dataFolder = dataFolder;
    Launch();
}

void Driver::StopServer() {
    server_.reset();
}

void Driver::StartServer() {
    server_ = std::make_unique<LocalServer>(ServerSettings{.dataFolder = serverFolder_,
                                                           .packageFolder = PackageFolder(),
                                                           .port = serverPort_,
                                                           .japanese = options_.game.edition == AppLanguages::JP});
    // Kept so that a later start asks for the same port, which the address given to the game still
    // names.
    serverPort_ = server_->Port();
}

Json Driver::Run(std::string_view line) {
    return DriverCommand::Run(*this, line);
}

void Driver::WaitForNetwork() const {
    constexpr int FrameMilliseconds = 16;
    // With awaitNetwork off, this is one bounded wait, and the frame then runs even if requests
    // are still pending.
    if (!awaitNetwork && Http::PendingCount() > 0) Http::WaitForActivity(FrameMilliseconds);
    while (awaitNetwork && Http::PendingCount() > 0) {
        Http::Pump();
        // Counts again because Pump may have settled the last request, which would leave nothing
        // to wait for.
        if (Http::PendingCount() > 0) Http::WaitForActivity(1);
    }
}

void Driver::RunFrame() {
    WaitForNetwork();
    // Starts after the network wait and stops before onFrame, so neither counts as frame time.
    const auto start = std::chrono::steady_clock::now();
    engine_->RunFrame();
    if (frameTimes_.size() == KeptFrameTimes) {
        // Drops the older half at once, so the remaining times are shifted once in 32768 frames
        // instead of on each one.
        frameTimes_.erase(frameTimes_.begin(), frameTimes_.begin() + KeptFrameTimes / 2);
    }
    frameTimes_.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (onFrame) onFrame();
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
}

void Driver::Wait(float seconds) {
    RunFrames(FramesIn(seconds));
}

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Tests before each frame and once more after the last: a limit of 2 frames gives 3 tests, and
    // a condition that already holds runs no frame.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        RunFrame();
    }
    return true;
}

void Driver::Until(std::string_view className, float seconds) {
    if (RunUntil([&] { return static_cast<bool>(FindOpen(className)); }, seconds)) return;
    Fail("{} did not open within {} s; open: {}; last fault: {}", className, seconds, Join(OpenWindows(), ", "),
         Faults::Last());
}

void Driver::Press(Vec2 position) {
    Input::Push({InputEvent::Kind::PointerDown, Screen::FromWindow(position)});
    RunFrame();
}

void Driver::MoveTo(Vec2 position) {
    Input::Push({InputEvent::Kind::PointerMove, Screen::FromWindow(position)});
    RunFrame();
}

void Driver::Release(Vec2 position) {
    Input::Push({InputEvent::Kind::PointerUp, Screen::FromWindow(position)});
    RunFrame();
}

void Driver::Click(Vec2 position) {
    Press(position);
    Release(position);
}

void Driver::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    // With 8 frames the moves land at 1/8 to 8/8 of the way, so the pointer is already at the end
    // when it is released.
    for (int i = 1; i <= frames; ++i) MoveTo(glm::mix(from, to, static_cast<float>(i) / frames));
    Release(to);
}

void Driver::Type(std::string_view text) {
    Input::Push({.kind = InputEvent::Kind::Text, .text = std::string(text)});
    RunFrame();
}

void Driver::Key(std::string_view name) {
    Input::Push({.kind = InputEvent::Kind::Key, .text = ToLower(name)});
    RunFrame();
}

void Driver::Tap(NodeRef control) {
    // A player, too, waits for a window to finish sliding or springing in.
    constexpr float Patience = 1;
    Require(control, "the control to tap is gone");
    // Taken now because the node may vanish during the wait, and the last message still needs its
    // path.
    const std::string path = control->GetPath();
    // A vanished control also ends the wait, so the failure branch below only dereferences one
    // that still exists.
    if (!RunUntil([&] { return !control || WhyUnreachable(*control).empty(); }, Patience)) {
        Fail("{} {}", path, WhyUnreachable(*control));
    }
    Require(control, "{} vanished before it could be tapped", path);
    Click(WindowRect(*control).Center());
}

void Driver::Tap(std::string_view path) {
    Tap(FindControl(path));
}

}  // namespace Tolva
