/*
 * Starts the game from the start scene and drives its frame step. Launch parks the options and
 * instantiates the scene; Awake picks them up, publishes the scene's controls through Global and
 * opens the first loading screen. After that, EarlyUpdate runs the socket, the queued actions, the
 * timers, the tap effect and the game screen in that order. Global and Super are the state shared
 * with the other screens, so they must be filled before the first one opens.
 */
#include "app/MainGame.h"

#include <optional>

#include "app/Endpoints.h"
#include "core/GameLog.h"
#include "core/Global.h"
#include "core/Super.h"
#include "core/audio/Music.h"
#include "core/resources/ResManager.h"
#include "core/scene/WorldScene.h"
#include "core/screen/MyAnchorCamera.h"
#include "core/system/NetWaiting.h"
#include "core/time/DispatcherTimer.h"
#include "core/ui/Canvas.h"
#include "core/ui/GameScreen.h"
#include "core/ui/SceneUtils.h"
#include "core/ui/UserControl.h"
#include "data/settings/GameSettingData.h"
#include "data/settings/WordFilter.h"
#include "data/storage/AwsManager.h"
#include "data/storage/Uploads.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Faults.h"
#include "engine/device/Device.h"
#include "engine/http/Http.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "net/HttpCloudTable.h"
#include "net/command/NetWorkHttp.h"
#include "net/socket/NetClient.h"

namespace Tolva {
namespace {

constexpr std::string_view StartScene = "Scenes/Start";
constexpr std::string_view EnglishAppId = "tolva.en";
constexpr std::string_view JapaneseAppId = "tolva.jp";
// Where a developer's log listener would run.
constexpr std::string_view LogReceiver = "http://127.0.0.1:8099/log";

// Carries the options from Launch to Awake, which takes no arguments. It is filled only while the
// start scene is being made, so Awake has to run inside Instantiate.
std::optional<GameOptions> pendingOptions;

}  // namespace

TOLVA_COMPONENT(MainGame);

void MainGame::Launch(const GameOptions& options) {
    pendingOptions = options;
    Templates::Instantiate(StartScene);
    pendingOptions.reset();
}

// The action waits in the component's queue until RenderGame runs what is due. Before Awake has
// set _current there is no queue, and the call fails.
void MainGame::QueueOnMainThread(std::function<void()> action, float time) {
    Require(_current, "the game has not started, so nothing can be queued for its main thread");
    _current->queue_.Add(std::move(action), time);
}

void MainGame::OnLogMessage(std::string_view condition, LogKind kind) {
    if (kind == LogKind::Warning) return;
    Http::Send({.url = std::string(LogReceiver), .method = HttpMethod::Post, .body = std::string(condition)},
               Http::Application(), {});
}

void MainGame::Awake() {
    if (!pendingOptions) Fail("the start scene is made by MainGame::Launch, which brings the options");
    options_ = *pendingOptions;
    gameMode = options_.mode;
    LanguesMode = options_.edition;
    ABKeys = options_.bundleKey;
    GameLog::Level = LogLevel::Debug;
    // Set before InitGame, so that code run during the setup can already queue actions.
    _current = this;
    Log::Info("开始初始化游戏");
    InitGame();
}

// The order matters. ShareScene comes first because later steps read Global, such as StartGame,
// which opens its screen on Global::Stage. InitData comes before StartGame, so that the reset
// cannot wipe what the first screen stores.
void MainGame::InitGame() {
    ShareScene();
    // The title already plays music, so the stored volumes must hold from the first frame on.
    Global::ApplyGameSettingData(Global::GetPlayPrefab());
    // The desktop window is portrait and never sleeps; the frame rate is the engine's fixed step.
    StartAttribution();
    SelectEndpoints(options_);
    // The player's cloud copy lives beside the game server.
    AwsManager::Connect(std::make_shared<HttpCloudTable>());
    InitData();
    StartGame();
    Global::InitFilterFields();
}

// Awake must have filled gameMode, LanguesMode and ABKeys by now, since their present values are
// passed on here. A control that screens elsewhere need has to be added to this list as well as to
// the class.
void MainGame::ShareScene() {
    Global::Stage = Stage;
    Global::GameUIRoot = GetNode();
    Global::GameCamera = GameCamera;
    Global::GameScene = GameScene;
    Global::MatchGame = MatchGame;
    Global::UICamera = UICamera;
    Global::GameLight = GameLight;
    Global::MouseDownEffect = MouseDownEffect;
    Global::BgmAudioSource = BgmAudioSource;
    Global::gameMode = gameMode;
    Global::MyAnchorCamera = MyAnchorCamera;
    Global::SeAudioSource = SeAudioSource;
    Global::Live2DAudioSource = Live2DAudioSource;
    Global::GameResManager = GameResManager;
    Global::NoticeUrlWindow = NoticeUrlWindow;
    Global::WebWindow = WebWindow;
    Global::ABKeys = ABKeys;
    Global::ShowGetMouseButtonDownEffect = true;
    Global::appLanguages = LanguesMode;
    Super::NetWaiting = NetWaiting;
}

void MainGame::StartAttribution() {
    std::string applicationId;
    if (LanguesMode == AppLanguages::JP) {
        applicationId = JapaneseAppId;
    } else if (LanguesMode == AppLanguages::EN) {
        applicationId = EnglishAppId;
    } else {
        Log::Error("未知语言设置");
    }
    Device::Current().StartAttribution(applicationId);
}

// The player data is overwritten in place: the object behind Global::Data stays the same, and its
// contents go back to their defaults.
void MainGame::InitData() {
    Log::Info("初始化游戏数据");
    *Global::Data = {};
    Super::GData = {};
}

void MainGame::StartGame() {
    // Super::ShowCheckVersion ends with the same two calls, so a change to the start belongs in
    // both places.
    Super::ShowLoadingGame(Global::Stage);
    NetWorkHttp::Instance();
}

// What the step throws ends it for this frame and is written as information; it still counts as a fault.
void MainGame::EarlyUpdate() {
    try {
        // A throw skips the remaining steps of this frame. If a queued action fails, for example,
        // the timers and the game screen wait for the next frame.
        RenderGame();
    } catch (const std::exception& failure) {
        Faults::Note(failure.what());
        Log::Info(failure.what());
    }
}

// The socket goes first, so that work it queues can still run in the same frame. The screen goes
// last and sees the results of the actions and timers.
void MainGame::RenderGame() {
    if (Global::tcpClient) Global::tcpClient->Tick(Time::Delta());
    DoQueueMainActions();
    DispatcherTimerDriver::ExecuteTimers();
    PlayTapEffect();
    // DisableInput holds back the game screen's whole step, while the queue, the timers and the
    // tap effect carry on. The cast is needed because the slot holds a plain UserControl.
    if (!Global::DisableInput && Super::MainGameMgr) {
        if (auto* screen = dynamic_cast<GameScreen*>(Super::MainGameMgr.Get())) screen->onRenderScene();
    }
}

void MainGame::PlayTapEffect() {
    if (!Input::WasPointerPressed() || !Global::ShowGetMouseButtonDownEffect || !MouseDownEffect) return;
    MouseDownEffect->SetPosition(SceneUtils::MousePosToUIPos(Input::GetPointerPosition()));
    // Activating the effect starts its particles afresh.
    MouseDownEffect->SetActive(false);
    MouseDownEffect->SetActive(true);
}

void MainGame::OnApplicationQuit() {
    if (Global::tcpClient) Global::tcpClient->Shutdown("正常销毁客户端连接");
    // The newest cloud copy and summary may still be on their way.
    Uploads::Drain();
}

}  // namespace Tolva
