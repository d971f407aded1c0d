/*
 * Creates the scene, publishes it through Global::Data and seeds it from the game camera.
 * InitializeGameScene has to run before LoadScene can load a map; until then LoadScene and
 * ClearScene do nothing.
 */
#include "game/controller/BasePlayZone.h"

#include "core/GData.h"
#include "core/Global.h"
#include "core/scene/GScene.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace Tolva {

void BasePlayZone::InitializeComponent() {
    Root = this;
}

void BasePlayZone::InitializeGameScene() {
    scene = std::make_shared<GScene>();
    Global::Data->GameScene = scene;
    // Position and scroll size start from the camera's present values. The bounds come from its
    // collider, so a camera without one leaves hasBounds untouched.
    if (const Ref<Camera> camera = Global::GameCamera) {
        scene->targetCameraPosition = camera->GetPosition();
        scene->scrollTarget = camera->orthographicSize;
        if (const Ref<Collider> box = camera->GetComponent<Collider>()) {
            scene->hasBounds = true;
            scene->bounds = BoxCollider2DExtensions::GetRelativeBounds(*box);
            scene->SetRelativeBounds();
        }
    }
    constexpr int RetiredEvent = 100;
    scene->ReportTo(this, [](const DPSelectedItemEventArgs& args) {
        if (args.ID == RetiredEvent) Log::Error("以前一堆东西都废弃了，留个log，万一有啥需求可以在这里下发");
    });
    scene->LeftButtonClickOnSprite = [](Ref<Object>, const SpriteNotifyEventArgs&) {};
}

void BasePlayZone::LoadScene(int mapCode) {
    // The old map object is destroyed before the next map is loaded, so the two do not stand in
    // the scene together.
    ClearScene();
    if (scene) scene->LoadScene(mapCode);
}

void BasePlayZone::ClearScene() {
    if (!scene) return;
    scene->MainBuildLevel = 0;
    if (scene->MapGameObject) scene->MapGameObject->Destroy();
}

}  // namespace Tolva
