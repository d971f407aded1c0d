/*
 * Brings the engine's services up, drives them one frame at a time and takes them down in a set
 * order. The constructor opens storage and the log before the package, window and sound. RunFrame
 * then passes input, network results, component phases, tweens, animations and routines through
 * one fixed sequence. A quit request only sets a flag, which the owner of the loop has to poll.
 */
#include "engine/Engine.h"

#include "engine/anim/Animator.h"
#include "engine/anim/TweenState.h"
#include "engine/assets/Package.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Shutdown.h"
#include "engine/http/Http.h"
#include "engine/input/WidgetInput.h"
#include "engine/physics/Trigger.h"
#include "engine/render/Screen.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"

namespace Tolva {
namespace {

// Rounded up, so that sixty frames are never short of a second.
constexpr TimeSpan FrameSpan{TimeSpan::TicksPerSecond / Time::FramesPerSecond + 1};

bool exists = false;
bool quitRequested = false;
const ResetAtShutdown reset{exists, quitRequested};

void Broadcast(const std::function<void(Component&)>& call) {
    for (const Ref<Component>& component : Scene::Root().GetComponentsInChildren<Component>()) {
        // The list is gathered beforehand, so an earlier call may have destroyed or disabled a
        // component in it. The guard is per component, so one fault does not end the round.
        if (component && component->IsActiveAndEnabled()) Faults::Guard([&] { call(*component); });
    }
}

}  // namespace

Engine::Engine(const EngineSettings& settings) {
    Require(!exists, "shut the running engine down before starting another");
    Preferences::Open(settings.dataFolder);
    // Set only after the data folder has opened, so a failure there leaves the way free for
    // another attempt.
    exists = true;
    Log::OpenFile(settings.dataFolder / "game.log");
    Faults::Reset();
    Package::Open(settings.package, settings.dataFolder);
    Screen::SetWindowSize(settings.windowSize);
    Random::Game().Seed(settings.seed);
    // The inverted seed gives cosmetic effects a different sequence from the game's, still fixed
    // by the same setting.
    Random::Cosmetic().Seed(~settings.seed);
    if (settings.sound) Audio::Open();
}

Engine::~Engine() {
    // Components hear of the quit while the scene, the network and the preferences still exist, so
    // they can still store values.
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
    Scene::Clear();
    ClearTweens();
    Http::Shutdown();
    Preferences::Close();
    // This also sets `exists` back to false, which allows the next engine. The log is released
    // last, so the steps before it can still write.
    ResetAtShutdown::RunAll();
    Log::SetReceiver({});
    Log::OpenFile({});
}

void Engine::RunFrame(const std::function<void()>& draw) {
    Time::Advance();
    if (Clock::IsManual()) Clock::Advance(FrameSpan);

    Input::BeginFrame();
    Faults::Guard(WidgetInput::Dispatch);
    Http::Pump();
    Scene::RunStartHooks();
    Scene::RunPhase(Component::FixedPhase);
    Faults::Guard(Trigger::StepAll);
    Scene::RunPhase(Component::EarlyPhase);
    Scene::RunPhase(Component::UpdatePhase);
    // Tweens and clips started in the update phase already move in this frame, and the late phase
    // sees the result.
    StepTweens();
    Animator::StepAll();
    RoutineScheduler::ResumeDue();
    Scene::RunPhase(Component::LatePhase);
    if (draw) Faults::Guard(draw);
    RoutineScheduler::ResumeEndOfFrame();
    Scene::CollectDestroyed();
    Preferences::Flush();
}

void Engine::SetPaused(bool paused) {
    Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
    // Flushed at once, because a paused game may not reach the end of another frame.
    Preferences::Flush();
}

void Engine::RequestQuit() {
    quitRequested = true;
}
bool Engine::IsQuitRequested() {
    return quitRequested;
}

}  // namespace Tolva
