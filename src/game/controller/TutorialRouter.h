// The tutorial overlay over the board: its masks, and the touches that it lets through to the guided cells.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class SystemHelpPart;

class TutorialRouter final : public Router {
public:
    using Router::Router;

    // Once, when the game screen starts; it lives as long as the screen.
    void CreateSystemHelpPart();
    // Board event 5: obj the open cells, obj1 the guided moves, IDType the hint's text.
    void SetMatchMask(const DPSelectedItemEventArgs& args);
    void CloseMatchMaskGrid();

    WindowSlot<SystemHelpPart> systemHelpPart{*this};

private:
    void OnRelay(const DPSelectedItemEventArgs& args);
};

}  // namespace Tolva
