// The player's profile windows and the first naming.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class ChangePlayerDetailWindow;
class ChangePlayerNameWindow;
class NewChangerNameWindow;
class PlayerHeadFrameWindow;
class PlayerInfoWindow;

class ProfileRouter final : public Router {
public:
    using Router::Router;

    void OpenNewChangerNameWindow();
    void OpenPlayerInfoWindow();
    void OpenChangeNameWindow();
    void OpenPlayerHeadFrameWindow();
    void OpenChangePlayerDetailWindow();
    // Redraws the player-info window, when it is open.
    void RefreshRoleData();
    void RefreshWindows() override;

    // Not in the back-key stack: each sets the back-key action to its own close.
    WindowSlot<PlayerInfoWindow> playerInfoWindow{*this};
    WindowSlot<ChangePlayerNameWindow> changeNameWindow{*this};
    WindowSlot<PlayerHeadFrameWindow> headFrameWindow{*this};
    WindowSlot<ChangePlayerDetailWindow> changeDetailWindow{*this};

private:
    void OnInfoEvent(const DPSelectedItemEventArgs& args);
    void OnRename(const DPSelectedItemEventArgs& args);

    WindowSlot<NewChangerNameWindow> newchangernamewindow{*this};
};

}  // namespace Tolva
