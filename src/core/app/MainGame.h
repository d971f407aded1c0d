// The entry component: hands the start scene to Global, opens the first screen and runs the frame step.
#pragma once

#include <functional>

#include "core/app/GameOptions.h"
#include "core/ui/RoutineHost.h"
#include "core/util/MainThreadQueue.h"
#include "engine/base/Log.h"

namespace Tolva {

class MainGame final : public RoutineHost {
public:
    // Loads the start scene into the running engine and starts the game.
    static void Launch(const GameOptions& options);

    // The way for background work to return to the main thread. Without a delay, safe on any thread.
    static void QueueOnMainThread(std::function<void()> action, float time = 0);

    // A log receiver for developers: posts every line but warnings to a listener on this machine.
    static void OnLogMessage(std::string_view condition, LogKind kind);

private:
    void Awake() override;
    void EarlyUpdate() override { RenderGame(); }
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void InitGame(const GameOptions& options);
    void ShareScene();
    void InitData();
    void StartGame();
    void RenderGame();
    void DoQueueMainActions() { queue_.RunDue(); }

    MainThreadQueue queue_;
};

}  // namespace Tolva
