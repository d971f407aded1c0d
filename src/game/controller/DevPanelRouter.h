// The developers' test panel.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class GameToolWindow;

class DevPanelRouter final : public Router {
public:
    using Router::Router;

    void OpenGameToolWindow();

    WindowSlot<GameToolWindow> gameToolWindow{*this};

private:
    void OnDevEvent(const DPSelectedItemEventArgs& args);

    // The console and the keys, made with the first panel; closing the panel leaves them.
    Ref<Node> devTools_;
};

}  // namespace Tolva
