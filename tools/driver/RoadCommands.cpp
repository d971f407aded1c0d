// The commands that walk the main road as a player would: `home N` and `monkey N`.
#include <algorithm>

#include "board/MatchManager.h"
#include "board/model/BoardStage.h"
#include "core/Global.h"
#include "data/player/RoleData.h"
#include "data/storage/StorageManager.h"
#include "engine/Widgets.h"
#include "engine/base/Faults.h"
#include "engine/base/Random.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "tools/driver/Driver.h"
#include "tools/driver/DriverCommand.h"
#include "tools/driver/SceneQueries.h"
#include "windows/account/NewChangerNameWindow.h"
#include "windows/title/UserLogin.h"

namespace Tolva {
namespace {

// The name that `home` gives the player; the registration is the real one, with the game server.
constexpr std::string_view PlayerName = "Driver";

void Register(Driver& driver) {
    driver.Tap("NewChangerNameWindow.changeInputLabel");
    driver.Type(PlayerName);
    driver.Tap("NewChangerNameWindow.CloseBtn");
    const bool named = driver.RunUntil([] { return !FindOpen<NewChangerNameWindow>(); }, 10);
    Require(named, "the first naming did not go through: is the game server reachable?");
}

// From the title: a player who has agreed to the terms, is registered and stands on story level N.
Json Home(Driver& driver, const Arguments& arguments) {
    const int level = arguments.Int(0);
    Require(level >= 1, "home needs a story level of 1 or more, not {}", level);
    driver.Until("UserLogin");
    Preferences::SetInt("AgreeGameRule", 1);
    UserLogin::InitNewRoleData();
    Player().CurNumber = level;
    StorageManager::SaveRoleData(false);
    driver.Tap("UserLogin.NextBtn");
    driver.Until(level == 1 ? "NewGameMainUI" : "GameMainUI");
    if (level > 1) {
        driver.Wait(0.5f);
        if (FindOpen<NewChangerNameWindow>()) Register(driver);
    }
    driver.Wait(1);
    return Json::Object({{"level", Player().CurNumber}, {"user", Player().UserID}});
}

// The buttons that a tap would reach now.
// Random taps, drags and texts, mostly on what can be pressed. The game's own random source stays untouched.
Json Monkey(Driver& driver, const Arguments& arguments) {
    const int count = arguments.Int(0);
    Random random(driver.Options().seed * 7919 + 17);
    const Vec2 size(Screen::GetWindowSize());
    const auto anywhere = [&] { return Vec2(random.Between(0, size.x), random.Between(0, size.y)); };
    int taps = 0, drags = 0, texts = 0;
    for (int i = 0; i < count; ++i) {
        const int kind = random.Range(0, 10);
        if (kind < 6) {
            const std::vector<Ref<Node>> buttons = ReachableButtons();
            if (!buttons.empty()) {
                driver.Tap(NodeRef(buttons[static_cast<size_t>(random.Range(0, static_cast<int>(buttons.size())))]));
            } else {
                driver.Click(anywhere());
            }
            ++taps;
        } else if (const Ref<MatchManager> board = FindOpen<MatchManager>(); kind < 8 && board) {
            // On a board, a swap of two neighbours.
            const BoardStage& stage = board->Stage();
            const Cell from{random.Range(0, stage.Columns()), random.Range(0, stage.Rows())};
            const Cell to = from + (random.Range(0, 2) == 0 ? Step::Right : Step::Down);
            if (stage.Contains(to)) {
                driver.Drag(WorldToWindow(stage.WorldPosition(from)), WorldToWindow(stage.WorldPosition(to)));
            }
            ++drags;
        } else if (kind < 8) {
            const Vec2 from = anywhere();
            const Vec2 step =
                random.Range(0, 2) == 0 ? Vec2(random.Between(-90, 90), 0) : Vec2(0, random.Between(-90, 90));
            driver.Drag(from, from + step);
            ++drags;
        } else if (kind < 9) {
            driver.Type(random.Range(0, 2) == 0 ? "Tolva" : "あい 🙂");
            ++texts;
        } else {
            driver.Click(anywhere());
            ++taps;
        }
        driver.Wait(random.Between(0.05f, 0.6f));
    }
    return Json::Object({{"taps", taps}, {"drags", drags}, {"texts", texts}});
}

const DriverCommand commands[]{
    {"home", Home},
    {"monkey", Monkey},
};

}  // namespace
}  // namespace Tolva
