// The system menu and the windows reached from it.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class MenuRouter final : public Router {
public:
    using Router::Router;

    void OpenMenuWindow();
};

}  // namespace Tolva
