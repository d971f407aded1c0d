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

    WindowSlot<PlayerInfoWindow> playerInfoWindow{*this, SceneUtils::WindowStack::Record};
    WindowSlot<ChangePlayerNameWindow> changeNameWindow{*this, SceneUtils::WindowStack::Record};
    WindowSlot<PlayerHeadFrameWindow> headFrameWindow{*this, SceneUtils::WindowStack::Record};
    WindowSlot<ChangePlayerDetailWindow> changeDetailWindow{*this, SceneUtils::WindowStack::Record};

private:
    void OnInfoEvent(const DPSelectedItemEventArgs& args);
    void OnRename(const DPSelectedItemEventArgs& args);

    WindowSlot<NewChangerNameWindow> newchangernamewindow{*this};
};

}  // namespace Tolva
