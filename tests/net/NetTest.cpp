/*
 * Starts an engine on a temporary data folder for each test, records what it logs, and drives it
 * frame by frame in real time. RunFrames is the one place that runs and times a frame; the other
 * methods decide when to call it and when to stop.
 */
#include "tests/net/NetTest.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/GameOptions.h"
#include "core/Global.h"
#include "core/ui/Canvas.h"
#include "engine/base/Log.h"
#include "engine/http/Http.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"

namespace Tolva {
namespace {

using Wall = std::chrono::steady_clock;

// Long enough for a loopback answer, short enough to keep a frame loop from spinning.
constexpr int ActivityWaitMilliseconds = 5;

}  // namespace

NetTest::NetTest() {
    engine_.emplace(EngineSettings{.package = PackageFolder() / "en", .dataFolder = data_.Path()});
    // The engine has to exist before the stage node below can be made. Lines logged while it was
    // being built come before this receiver and are not recorded.
    Log::SetReceiver([this](std::string_view line, LogKind kind) {
        lines.emplace_back(line);
        if (kind == LogKind::Exception) faultLines.emplace_back(line);
    });
    Global::Stage = Node::Create("Stage")->AddComponent<StageSL>();
}

NetTest::~NetTest() {
    engine_.reset();
}

void NetTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        const auto start = Wall::now();
        engine_->RunFrame();
        slowestFrame = std::max(slowestFrame, Wall::now() - start);
    }
}

bool NetTest::RunUntil(const std::function<bool()>& done, float seconds) {
    const auto end = Wall::now() + std::chrono::duration<float>(seconds);
    // The condition is tested before the clock, so one that already holds succeeds without a
    // frame, and one that the last frame fulfilled still counts after the time is up.
    while (!done()) {
        if (Wall::now() > end) return false;
        Http::WaitForActivity(ActivityWaitMilliseconds);
        RunFrames();
    }
    return true;
}

void NetTest::RunFor(float seconds) {
    RunUntil([] { return false; }, seconds);
}

bool NetTest::RunPacedUntil(const std::function<bool()>& done, float seconds) {
    constexpr auto Frame = std::chrono::microseconds(1'000'000 / Time::FramesPerSecond);
    const auto end = Wall::now() + std::chrono::duration<float>(seconds);
    for (auto next = Wall::now(); !done(); std::this_thread::sleep_until(next)) {
        if (Wall::now() > end) return false;
        RunFrames();
        // A late frame moves the schedule on instead of causing a burst to catch up. At 60 frames
        // a second a step is about 16.7 ms: after a frame of 40 ms the next one starts at once,
        // and the one after that is again a full step later.
        next = std::max(next + Frame, Wall::now());
    }
    return true;
}

int NetTest::CountLines(std::string_view part) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

}  // namespace Tolva
