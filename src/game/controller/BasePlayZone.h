// The root of the game screen, and its scene camera.
#pragma once

#include <memory>

#include "core/ui/UserControl.h"

namespace Tolva {

class GScene;

class BasePlayZone : public UserControl {
public:
    // What every screen and window of the game screen hangs under: the controller itself.
    Ref<Canvas> Root;
    std::shared_ptr<GScene> scene;

    virtual void LoadScene(int mapCode);
    void ClearScene();

protected:
    void InitializeComponent() override;
    void InitializeGameScene();
};

}  // namespace Tolva
