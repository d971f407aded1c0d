// The player's profile windows and the first naming.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class NewChangerNameWindow;

class ProfileRouter final : public Router {
public:
    using Router::Router;

    void OpenNewChangerNameWindow();
    void OpenPlayerInfoWindow();
    // Redraws the player-info window, when it is open.
    void RefreshRoleData();

private:
    WindowSlot<NewChangerNameWindow> newchangernamewindow{*this};
};

}  // namespace Tolva
