/*
 * Brings up the title background, takes it away again, and tints the scene's light. ShowMap starts
 * InitMap, which fills BgMap a frame later; `pendingMap` covers the time between. ShowMap checks
 * both, so repeated calls start one background, and HideMap has to undo both.
 */
#include "core/scene/WorldScene.h"

#include <array>

#include "core/Global.h"
#include "core/time/WaitTimeTool.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/templates/Templates.h"

namespace Tolva {

TOLVA_COMPONENT(Light);

namespace Global {

Ref<Node> BgMap;
Ref<Light> GameLight;

namespace {

constexpr std::string_view TitleBackground = "Live2D/LogonScreen/Live2D";
constexpr float TitleBackgroundScale = 8;

RoutineHandle pendingMap;

Routine InitMap() {
    if (UICamera) UICamera->background.reset();
    co_await Wait::NextFrame();
    const Template stored = Templates::Load(TitleBackground);
    if (!stored) {
        Log::Error("go null");
        Faults::ReportMissing("template", TitleBackground);
        co_return;
    }
    BgMap = Templates::Instantiate(stored);
    ReplaceLayerInChildren(BgMap, Layers::Ground);
    BgMap->SetLocalPosition({0, 0});
    BgMap->SetLocalScale(TitleBackgroundScale);
}

}  // namespace

void ShowMap() {
    if (!BgMap && !pendingMap.IsRunning()) pendingMap = StaticCoroutine::DoCoroutine(InitMap());
}

void HideMap() {
    // Without this, a routine still waiting for its frame would put the background up after it had
    // been hidden.
    StaticCoroutine::StopCoroutineFunction(pendingMap);
    if (const Ref<Node> shown = std::exchange(BgMap, nullptr)) shown->Destroy();
}

void SetSceneLight(int num) {
    const std::array<glm::vec3, 4> moods{{{86, 86, 86}, {150, 100, 60}, {0, 0, 133}, {60, 60, 150}}};
    const glm::vec3 daylight{144, 144, 144};
    // A number outside 0 to 3 gives daylight. Mood 1 is 150, 100, 60 over 255, or about 0.59,
    // 0.39, 0.24.
    if (GameLight) GameLight->color = Color((num >= 0 && num < std::ssize(moods) ? moods[num] : daylight) / 255.0f, 1);
}

void ReplaceLayerInChildren(NodeRef root, int layer) {
    if (!root) return;
    root->SetLayer(layer);
    for (const auto& child : root->Children()) ReplaceLayerInChildren(*child, layer);
}

}  // namespace Global
}  // namespace Tolva
