#include "core/character/StoryCamera.h"

#include "core/Global.h"
#include "engine/render/Camera.h"

namespace Tolva {

TOLVA_COMPONENT(StoryCamera);

void StoryCamera::Update() {
    if (!CameraMove || !Global::GameCamera) return;
    if (RoundHalfEven(Global::GameCamera->orthographicSize, 2) != static_cast<double>(_TargetCameraSize)) return;
    Raise(StoryCameraEvent::Arrived);
    CameraMove = false;
}

}  // namespace Tolva
