// What the frame step and the soft restart ask of the game screen. The game manager implements it.
#pragma once

namespace Tolva {

class GameScreen {
public:
    // The step of the scene camera. Gives 0; what it throws is caught and logged by the implementer.
    virtual int onRenderScene() = 0;
    // Takes the home scene down before a restart.
    virtual void ClearScene() = 0;

protected:
    ~GameScreen() = default;
};

}  // namespace Tolva
