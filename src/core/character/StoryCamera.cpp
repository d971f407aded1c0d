#include "core/character/StoryCamera.h"

#include "core/Global.h"
#include "engine/render/Camera.h"

namespace Tolva {

TOLVA_COMPONENT(StoryCamera);

void StoryCamera::Update() {
    if (!CameraMove || !Global::GameCamera) return;
    // Compared at the target's own precision: 4.2 as a float is not 4.2 as a double, and would never arrive.
    const float size = static_cast<float>(RoundHalfEven(Global::GameCamera->orthographicSize, 2));
    if (size != _TargetCameraSize) return;
    Raise(StoryCameraEvent::Arrived);
    CameraMove = false;
}

}  // namespace Tolva
