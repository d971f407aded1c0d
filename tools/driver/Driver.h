// Runs the real game with no display, as fast as it can, through real input. For puzzle-drive and the tests.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/GameOptions.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/scene/Scene.h"

namespace Tolva {

class LocalServer;

struct DriverOptions {
    // Without a data folder, a temporary one; without a server address, a local server of its own.
    GameOptions game;
    uint64_t seed = 1;
    DateTime now{2030, 1, 7, 12, 0, 0};
    bool offline = false;
};

// Every operation throws a Fault that says what went wrong. At most one driver exists at a time.
class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    // Runs one line of a script and gives its answer, without "ok".
    Json Run(std::string_view line);

    // Requests in flight are answered before the frame runs, unless awaitNetwork is off.
    void RunFrame();
    void RunFrames(int count);
    void Wait(float seconds);
    // Gives whether the condition came to hold within that much game time.
    bool RunUntil(const std::function<bool()>& condition, float seconds = 30);
    void Until(std::string_view className, float seconds = 30);

    // Positions are window pixels. Each of these runs at least one frame.
    void Press(Vec2 position);
    void MoveTo(Vec2 position);
    void Release(Vec2 position);
    void Click(Vec2 position);
    void Drag(Vec2 from, Vec2 to, int frames = 8);
    void Type(std::string_view text);
    void Key(std::string_view name);
    // Clicks the control's centre, once taps are heard again after one that closed a popup; fails when the control
    // stays hidden or covered.
    void Tap(NodeRef control);
    void Tap(std::string_view path);

    // Quits the game and starts it again: on the same data folder, or as another profile on the same server.
    void Restart();
    void RestartAs(const std::filesystem::path& dataFolder);
    // The driver's own server. It comes back on the same port with the same store.
    void StopServer();
    void StartServer();

    const DriverOptions& Options() const { return options_; }
    // The time that the game's logic took in each frame so far, in milliseconds: the latest frames, of a long run,
    // so that the driver's own record does not grow with it.
    static constexpr size_t KeptFrameTimes = size_t{1} << 16;
    const std::vector<float>& FrameTimes() const { return frameTimes_; }
    void ClearFrameTimes() { frameTimes_.clear(); }
    Engine& GetEngine() { return *engine_; }

    // Off, frames go on in real time while a request is pending, as they do for a player.
    bool awaitNetwork = true;
    // Runs after every frame.
    std::function<void()> onFrame;

private:
    void Launch();
    void WaitForNetwork() const;

    DriverOptions options_;
    std::optional<TemporaryFolder> temporary_;
    std::filesystem::path serverFolder_;
    int serverPort_ = 0;
    std::unique_ptr<LocalServer> server_;
    std::unique_ptr<Engine> engine_;
    std::vector<float> frameTimes_;
};

}  // namespace Tolva
