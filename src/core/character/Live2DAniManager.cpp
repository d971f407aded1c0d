/*
 * Shows one character model at a time and runs its motions. SetAssetBundleName swaps the model,
 * and SetGameObjectData places it and finds its Animator. PlayState then sets RunTime and starts a
 * motion, Update counts CurTime up to it while RunBool is set, and PlayEnd calls PrepareAnimation.
 * A model may be absent at any time, so the public calls check for one before they act.
 */
#include "core/character/Live2DAniManager.h"

#include <cmath>

#include "core/Global.h"
#include "core/Super.h"
#include "core/character/ModelBundle.h"
#include "core/resources/ResManager.h"
#include "core/scene/WorldScene.h"
#include "core/util/Numbers.h"
#include "engine/anim/Animator.h"
#include "engine/base/CallCopy.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Time.h"
#include "engine/templates/Attributes.h"
#include "engine/widgets/Widget.h"

namespace Tolva {
namespace {

constexpr float StoryEntranceDelay = 0.2f;
constexpr float UiEntranceSeconds = 0.4f;
constexpr Vec2 StoryOffStage{2000, 0};
constexpr Vec2 UiEntranceFrom{-1000, 0};
const Color ListenerTint{0.35f, 0.35f, 0.35f, 1};

}  // namespace

TOLVA_COMPONENT(Live2DAniManager);

void Live2DAniManager::Configure(const Attributes& attributes) {
    attributes.Read("PlayType", PlayType, {"UI", "Story", "New"});
}

void Live2DAniManager::SetAssetBundleName(const std::string& name) {
    // Asking for the current name again changes nothing, so the model keeps its place and motion.
    if (name == _Name) return;
    RemoveModel();
    _Name = name;
    ResManager& cache = *Global::GameResManager;
    // A bundle is parsed only when no template is cached under the name; the parsed template is
    // then cached, so the next request skips that work.
    if (const Template built = cache.GetObjectLive2D(name)) {
        _Live2DModel = Templates::Instantiate(built);
    } else if (const std::shared_ptr<const Bundle> bundle = cache.GetAssetBundle(name)) {
        const std::string* text = bundle->Find(ModelBundle::TemplateAsset);
        if (!text) return Log::Error("未知模型");
        const Template model = Templates::Parse(*text, name);
        _Live2DModel = Templates::Instantiate(model);
        cache.AddObjectLive2D(name, model);
    } else {
        return Log::Error("未知模型");
    }
    SetGameObjectData();
    Super::HideNetWaiting();
}

void Live2DAniManager::SetGameObjectData() {
    _Live2DModel->SetParent(GetNode());
    _Live2DModel->SetLocalScale(ModelScale);
    switch (PlayType) {
    case Live2DPlayType::New: _Live2DModel->SetLocalPosition({0, 0}); break;
    case Live2DPlayType::Story:
        _Live2DModel->SetLocalPosition(StoryOffStage);
        arrival_.Stop();
        arrival_ = After(StoryEntranceDelay, [this] { ResetPos(); });
        break;
    case Live2DPlayType::UI:
        _Live2DModel->SetLocalPosition(UiEntranceFrom);
        KillTweens(_Live2DModel);
        entrance_ = Tweens().MoveLocal(_Live2DModel, {0, 0}, UiEntranceSeconds);
        break;
    }
    Global::ReplaceLayerInChildren(_Live2DModel, Layers::UI);
    ModelAnimator = _Live2DModel->GetComponentInChildren<Animator>();
    if (!ModelAnimator || ModelAnimator->GetStates().empty()) {
        Log::Error("Live2d 丢失组件！！！");
        return;
    }
    // Started directly on the Animator, so RunBool stays false and PrepareAnimation is not called
    // for this idle motion.
    if (PlayType == Live2DPlayType::UI) ModelAnimator->CrossFade(IdleMotion, 0);
}

void Live2DAniManager::ResetPos() {
    if (_Live2DModel) _Live2DModel->SetLocalPosition({0, 0});
}

void Live2DAniManager::RemoveModel() {
    // A motion or an entrance still pending belongs to the model that goes, never to the next one.
    temp.Stop();
    arrival_.Stop();
    entrance_.Kill();
    if (_Live2DModel) _Live2DModel->Destroy();
    _Live2DModel = nullptr;
    ModelAnimator = nullptr;
    RunBool = false;
}

// Forgets the name as well, so that SetAssetBundleName can load the same model again instead of
// returning early.
void Live2DAniManager::Clear() {
    RemoveModel();
    _Name.clear();
}

void Live2DAniManager::ResetTimer() {
    RunTime = CurTime = 0;
    RunBool = false;
}

void Live2DAniManager::PlayState() {
    ResetTimer();
    if (!ModelAnimator) return;
    RunTime = ModelAnimator->GetClipLength(IdleMotion);
    // An idle motion that is already playing goes on untimed: ResetTimer has cleared RunBool, so
    // no end is reported.
    if (ModelAnimator->GetCurrentState() == IdleMotion) return;
    ModelAnimator->CrossFade(IdleMotion, 0);
    RunBool = true;
}

// From the idle motion the new one starts at once; from another it starts after a wait. RunBool
// stays false during the wait, so Update does not count it as playing time.
void Live2DAniManager::PlayState(const std::string& ActionName) {
    ResetTimer();
    if (!ModelAnimator) return;
    RunTime = ModelAnimator->GetClipLength(ActionName);
    if (ModelAnimator->GetCurrentState() == IdleMotion) return StartMotion(ActionName);

    // Counted in frames of the clip playing now, so that the motion starts on a whole frame of its loop.
    const float frames = RunTime * ModelAnimator->GetClipFrameRate(ModelAnimator->GetCurrentState());
    float wait = 0;
    // With RunTime 2 at 30 frames per second, frames is 60. A normalized time of 1.26 gives 0.26
    // of the loop, so done is 15 and the wait is 2 - 15/30 = 1.5 seconds. Zero frames would divide
    // by zero, so the wait then stays 0.
    if (frames != 0) {
        const float normalized = ModelAnimator->GetNormalizedTime();
        const float through = std::clamp(normalized - std::floor(normalized), 0.0f, 1.0f);
        const auto done = static_cast<int>(frames * through);
        wait = RunTime - static_cast<float>(done) * (RunTime / frames);
    }
    // A start still waiting is dropped, so of several requests made during a wait the last one
    // plays.
    temp.Stop();
    temp = After(wait, [this, ActionName] {
        if (ModelAnimator && ModelAnimator->GetSpeed() != HeldSpeed) StartMotion(ActionName);
    });
}

// Needs ModelAnimator, which both callers check, and the RunTime that PlayState has just set.
void Live2DAniManager::StartMotion(const std::string& name) {
    ModelAnimator->Play(name);
    RunBool = true;
}

void Live2DAniManager::RandomPlay() {
    if (!ModelAnimator) return;
    const std::vector<std::string> states = ModelAnimator->GetStates();
    if (states.empty()) return;
    // The upper bound is exclusive: three states give index 0, 1 or 2. The idle motion can be
    // drawn too, if it is among them.
    PlayState(states[Random::Game().Range(0, static_cast<int>(states.size()))]);
}

void Live2DAniManager::Update() {
    if (!RunBool) return;
    CurTime += Time::Delta();
    // A clip of length 0 ends at the first Update after its start.
    if (RunTime <= CurTime) PlayEnd();
}

void Live2DAniManager::PlayEnd() {
    CallCopy(PrepareAnimation, Ref<Object>(this));
    CurTime = 0;
    RunBool = false;
}

// Colours only the widgets exactly two levels below the model; its direct children and anything
// deeper are not touched.
void Live2DAniManager::SetLive2DColor(Color color) {
    if (!_Live2DModel) return;
    for (const auto& part : _Live2DModel->Children()) {
        for (const auto& piece : part->Children()) {
            if (const Ref<Widget> widget = piece->GetComponent<Widget>()) widget->SetColor(color);
        }
    }
}

void Live2DAniManager::SetLive2DSort(int sortid) {
    if (_Live2DModel) _Live2DModel->SetDepth(sortid);
}

void Live2DAniManager::SetSpeed(int speed) {
    if (ModelAnimator) ModelAnimator->SetSpeed(static_cast<float>(speed));
}

// Holding also affects a motion that PlayState has waiting: if the speed is still HeldSpeed when
// the wait ends, that motion is not started.
void Live2DAniManager::SetLively(bool lively) {
    SetSpeed(lively ? 1 : HeldSpeed);
    SetLive2DColor(lively ? White : ListenerTint);
}

}  // namespace Tolva
