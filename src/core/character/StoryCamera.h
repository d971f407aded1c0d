// Says when the game camera's zoom has reached the size a story scene asked for.
#pragma once

#include "core/ui/Reporter.h"
#include "engine/scene/Node.h"

namespace Tolva {

enum class StoryCameraEvent { Arrived = 0 };

class StoryCamera final : public Component, public Reporter {
public:
    // Starts watching for that orthographic size, to 2 places.
    void SetTargetCameraSize(float size) {
        _TargetCameraSize = size;
        CameraMove = true;
    }

    bool CameraMove = false;

    void Update() override;

private:
    float _TargetCameraSize = 0;
};

}  // namespace Tolva
