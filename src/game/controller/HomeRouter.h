// The home screens and what their buttons ask for.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class NewGameMainUI;

class HomeRouter final : public Router {
public:
    using Router::Router;

    // The home of the first level.
    void OpenNewGameMainUI();
    void CloseNewGameMainUI();

    // The handler of GameMainUI.
    void OnHomeEvent(const DPSelectedItemEventArgs& args);

private:
    void Confirm(int title, int text, std::function<void()> action);
    void OpenStorePage();

    WindowSlot<NewGameMainUI> newgamemainUI{*this};
};

}  // namespace Tolva
