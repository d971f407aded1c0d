// A registered player on the home screen, and the parts of the game screen that the road's tests look at.
#pragma once

#include "board/MatchManager.h"
#include "data/player/RoleData.h"
#include "data/tables/Help.h"
#include "engine/storage/Preferences.h"
#include "game/controller/LevelFlow.h"
#include "game/controller/PlayZone.h"
#include "tests/support/GameTest.h"

namespace Tolva {

class RoadTest : public GameTest {
protected:
    void Home(int level) { Do(fmt::format("home {}", level)); }
    PlayZone& Zone() { return *PlayZone::GlobalPlayZone; }
    Ref<MatchManager> Board() { return Zone().levels.matchManager; }
    // From the home screen through the level-start window onto the board, past the page of a level's new piece.
    void StartLevel() {
        Do({"tap GameMainUI.GameBtn", "until EnterMatchWindow 5"});
        // The win streak introduces itself over the first level-start window it is open for.
        if (FindOpen("ActivityContinueSuccessWindow")) Do("tap ActivityContinueSuccessWindow.PlayBtn");
        Do({"tap EnterMatchWindow.PlayBtn", "wait 0.5"});
        ASSERT_TRUE(Board()) << "the board opens";
        const int level = Player().CurNumber;
        if (Global::GetHelpLevelID(level) && Preferences::GetInt(fmt::format("Level_{}", level), 0) == 0) {
            Do({"until HelpUIWindow 5", "tap HelpUIWindow.NextBtn", "wait 0.5"});
        }
        Do("settle");
    }
    // What the board tells its owner, as the board would tell it.
    void BoardSays(BoardEvent event, DPSelectedItemEventArgs args = {}) {
        Board()->Raise(event, std::move(args));
        Do("wait 0.2");
    }
};

}  // namespace Tolva
