// A registered player on the home screen, with the system menu and the profile one tap away.
#pragma once

#include "data/player/RoleData.h"
#include "game/controller/PlayZone.h"
#include "tests/support/GameTest.h"

namespace Tolva {

class AccountTest : public GameTest {
protected:
    void Home(int level) { Do(fmt::format("home {}", level)); }
    PlayZone& Zone() { return *PlayZone::GlobalPlayZone; }
    void OpenMenu() { Do({"tap GameMainUI.MenuBtn", "wait 0.5"}); }
    void OpenProfile() { Do({"tap MainTitleUI.cardIconSprite", "wait 0.5"}); }
    // The tip on screen, or empty.
    std::string Tip() { return FindOpen("FlyTipsWindow") ? TextOf("FlyTipsWindow.tipsLabel") : ""; }
};

}  // namespace Tolva
