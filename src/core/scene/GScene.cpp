/*
 * Eases the world camera towards a target size and position, held within the map's bounds.
 * LoadScene resets both targets. SetRelativeBounds has to run once `bounds` and `hasBounds` are
 * set and before the next onRenderScene, whose clamp uses the range worked out there.
 */
#include "core/scene/GScene.h"

#include "core/Global.h"
#include "core/Super.h"
#include "engine/input/WidgetInput.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace Tolva {
namespace {

constexpr float CameraSize = SuperData::DefaultStoryCameraSize;
constexpr float Acceleration = 8;  // The share of the way covered in a second.

// Unlike std::clamp, takes a minimum above the maximum: a map narrower than the view.
float ClampAxis(float value, float min, float max) {
    return value < min ? min : value > max ? max : value;
}

}  // namespace

Rect BoxCollider2DExtensions::GetRelativeBounds(const Box& box) {
    const Rect world = box.GetWorldRect();
    return {world.min - box.GetPosition(), world.max - box.GetPosition()};
}

GScene::GScene() {
    SceneTimer.Interval = TimeSpan::FromMilliseconds(50);
    SceneTimer.Start();
}

void GScene::LoadScene(int mapCode) {
    MapCode = mapCode;
    scrollTarget = CameraSize;
    targetCameraPosition = {0, 0};
}

void GScene::SetRelativeBounds() {
    if (!hasBounds) return;
    // The orthographic size is half the view's height. A map 20 wide under a view 8 wide leaves
    // the centre 12 units to move in.
    const Vec2 halfView(Global::GameCamera->GetAspect() * CameraSize, CameraSize);
    relativeBounds = {bounds.min + halfView, bounds.max - halfView};
}

void GScene::ClampCameraPosition() {
    if (!hasBounds) return;
    targetCameraPosition = {ClampAxis(targetCameraPosition.x, relativeBounds.min.x, relativeBounds.max.x),
                            ClampAxis(targetCameraPosition.y, relativeBounds.min.y, relativeBounds.max.y)};
}

int GScene::onRenderScene() {
    if (Global::DisableInput || WidgetInput::IsPointerOverWidget()) return 0;
    Camera& camera = *Global::GameCamera;
    // A frame of 0.05 s covers 0.4 of the remaining way; from 0.125 s on the share stays 1, so a
    // slow frame cannot overshoot.
    const float share = glm::clamp(Acceleration * Time::Delta(), 0.0f, 1.0f);
    camera.orthographicSize = glm::mix(camera.orthographicSize, scrollTarget, share);
    ClampCameraPosition();
    camera.SetPosition(glm::mix(camera.GetPosition(), targetCameraPosition, share));
    return 0;
}

}  // namespace Tolva
