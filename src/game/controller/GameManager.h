// The window of the game screen: it makes the controller and hands it the frame step.
#pragma once

#include "core/ui/GameScreen.h"
#include "core/ui/UserControl.h"

namespace Tolva {

class PlayZone;

class GameManager final : public UserControl, public GameScreen {
public:
    Ref<PlayZone> GamePlayZone;

    // The scene camera's step, which the frame runs only while Global::DisableInput is clear.
    int onRenderScene() override;
    void ClearScene() override;

private:
    void InitializeComponent() override;
    void UserControl_Loaded();
};

}  // namespace Tolva
