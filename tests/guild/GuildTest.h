// A registered player on the home screen with the real local server, and the guild parts that the tests look at.
#pragma once

#include "data/player/RoleData.h"
#include "engine/base/Files.h"
#include "game/controller/GuildCommands.h"
#include "game/controller/GuildRouter.h"
#include "game/controller/PlayZone.h"
#include "game/home/GameMainUI.h"
#include "game/home/GuildTab.h"
#include "tests/support/GameTest.h"
#include "windows/guild/GuildState.h"

namespace Tolva {

class GuildTest : public GameTest {
protected:
    // The guild state lives as long as the program: each test starts from its first values.
    void SetUp() override {
        options.game.dataFolder = first_.Path();
        Global::CurGuildId = NoGuildId;
        Global::CurGuildJobType = 0;
        Global::CurGuildJoinTime = DateTime::Epoch();
        Global::CurGuildEndTiLiTime = DateTime::Epoch();
        Global::CurGuildData.reset();
    }

    // A new player at that level, with the guild's help pages already seen.
    void Home(int level) { Do({fmt::format("home {}", level), "pref GetGuild 1"}); }
    PlayZone& Zone() { return *PlayZone::GlobalPlayZone; }
    GuildTab& Tab() { return *Zone().gameMainUI->guildTab; }
    void Raise(HomeEvent event, DPSelectedItemEventArgs args = {}) {
        Zone().gameMainUI->Raise(event, std::move(args));
        Do("wait 0.5");
    }
    void OpenGuildTab() { Do({"tap GameMainUI.GuildBtn", "wait 1"}); }
    // Founds a guild of that name from the create form.
    void CreateGuild(std::string_view name) {
        OpenGuildTab();
        Do({"tap GameMainUI.GuildCreateGuildListBtn", "wait 0.5", "tap GameMainUI.C_InputGuildName"});
        Tab().C_InputGuildName->SetValue("");
        if (!name.empty()) Do(fmt::format("type {}", name));
        Do({"key return", "tap GameMainUI.C_GuildCreateBtn", "wait 1"});
    }
    // Another player on the same server, from a data folder of its own.
    void BecomeNewPlayer(const TemporaryFolder& folder, int level) {
        Game().RestartAs(folder.Path());
        Home(level);
    }
    // Back to a player who has played before.
    void BecomeAgain(const TemporaryFolder& folder) {
        Game().RestartAs(folder.Path());
        Do({"until UserLogin", "tap UserLogin.NextBtn", "until GameMainUI", "wait 1"});
    }
    // The tip on screen, or empty.
    std::string Tip() { return FindOpen("FlyTipsWindow") ? TextOf("FlyTipsWindow.tipsLabel") : ""; }
    bool Spinning() { return IsShown("NetWaiting.NetObj"); }

    TemporaryFolder first_;
};

}  // namespace Tolva
