// The developers' test panel.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class DevPanelRouter final : public Router {
public:
    using Router::Router;

    void OpenGameToolWindow();
};

}  // namespace Tolva
