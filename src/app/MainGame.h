// The entry component: hands the start scene to Global, opens the first screen and runs the frame step.
#pragma once

#include <functional>
#include <string>

#include "app/GameOptions.h"
#include "core/Edition.h"
#include "core/ui/RoutineHost.h"
#include "core/util/MainThreadQueue.h"
#include "engine/base/Log.h"
#include "engine/scene/Control.h"

namespace Tolva {

class AudioSource;
class Camera;
class Light;
class MyAnchorCamera;
class NetWaiting;
class ResManager;
class StageSL;
class UserControl;

class MainGame final : public RoutineHost {
public:
    // Loads the start scene into the running engine and starts the game with these options.
    static void Launch(const GameOptions& options);
    static Ref<MainGame> Current() { return _current; }

    // The way for background work to return to the main thread. Without a delay, safe on any thread.
    static void QueueOnMainThread(std::function<void()> action, float time = 0);

    // A log receiver for developers: posts every line but warnings to a listener on this machine. Nothing hooks it
    // up; a developer who wants the lines sets it with Log::SetReceiver.
    static void OnLogMessage(std::string_view condition, LogKind kind);

    GameMode gameMode = GameMode::FormalPack;
    AppLanguages LanguesMode = AppLanguages::JP;
    std::string ABKeys;

private:
    void Awake() override;
    void EarlyUpdate() override;
    void OnApplicationQuit() override;

    void InitGame();
    void ShareScene();
    void StartAttribution();
    void InitData();
    void StartGame();
    void RenderGame();
    void PlayTapEffect();
    void DoQueueMainActions() { queue_.RunDue(); }

    static inline Ref<MainGame> _current;

    Control<StageSL> Stage{this, "Stage"};
    Control<Tolva::NetWaiting> NetWaiting{this, "NetWaiting"};
    Control<Camera> GameCamera{this, "GameCamera"};
    Control<Light> GameLight{this, "GameLight"};
    Control<Camera> UICamera{this, "UICamera"};
    Control<Tolva::MyAnchorCamera> MyAnchorCamera{this, "UICamera"};
    Control<Node> MouseDownEffect{this, "MouseDownEffect"};
    Control<AudioSource> BgmAudioSource{this, "BgmAudioSource"};
    Control<AudioSource> SeAudioSource{this, "SeAudioSource"};
    Control<AudioSource> Live2DAudioSource{this, "Live2DAudioSource"};
    Control<Node> GameScene{this, "GameScene"};
    Control<Node> MatchGame{this, "MatchGame"};
    Control<ResManager> GameResManager{this, "GameResManager"};
    Control<UserControl> NoticeUrlWindow{this, "NoticeDetailWindow", Optional};
    Control<UserControl> WebWindow{this, "WebWindow", Optional};
    GameOptions options_;
    MainThreadQueue queue_;
};

}  // namespace Tolva
