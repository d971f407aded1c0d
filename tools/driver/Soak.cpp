/*
 * Drives the game through the same text commands that a script would use, and counts the levels
 * and log-outs done. Play moves the session on, and Now measures it. Both log-out and sampling
 * close the board first, so that they start from the home screen.
 */
#include "tools/driver/Soak.h"

#include <fmt/format.h>

#include "board/MatchManager.h"
#include "core/Global.h"
#include "data/levels/GameMatchLevel.h"
#include "engine/base/Faults.h"
#include "tools/driver/Driver.h"
#include "tools/driver/SceneQueries.h"

namespace Tolva {
namespace {

constexpr int StoryLevels = 1;  // The level type of the story.
// Long enough for everything destroyed to be collected and every closing window to finish.
constexpr float SettleSeconds = 1;

}  // namespace

Soak::Soak(Driver& driver) : driver_(driver) {
    driver_.Run("home 2");
}

void Soak::Play(int levels, int levelsPerLogOut) {
    for (int i = 0; i < levels; ++i) {
        PlayOne();
        // `levels_` runs on across calls: with 3 levels per log-out, Play(2, 3) twice logs out
        // after the first level of the second call. Zero or less turns log-outs off and keeps the
        // remainder from dividing by zero.
        if (levelsPerLogOut > 0 && levels_ % levelsPerLogOut == 0) LogOutAndIn();
    }
}

void Soak::PlayOne() {
    if (!Global::GetGameMatchLevelData(StoryLevels, next_)) next_ = 1;
    driver_.Run(fmt::format("level {}", next_++));
    driver_.Run("autoplay");
    // `next_` has already moved on, hence the minus one. A level with a fault ends the run
    // uncounted.
    Require(Faults::Count() == 0, "a fault on level {}: {}", next_ - 1, Faults::Last());
    ++levels_;
}

void Soak::CloseBoard() {
    if (const Ref<MatchManager> board = FindOpen<MatchManager>()) {
        board->Destroy();
        board->DestroyNode();
    }
    driver_.Wait(SettleSeconds);
}

void Soak::LogOutAndIn() {
    CloseBoard();
    for (const char* line : {"tap GameMainUI.MenuBtn", "wait 0.5", "tap MenuUIWindow.LoginOutBtn", "wait 0.5",
                             "tap BoxMessageWindow.CloseTwoBtn", "until UserLogin 20", "tap UserLogin.NextBtn",
                             "until GameMainUI 30", "wait 1"}) {
        driver_.Run(line);
    }
    ++logOuts_;
}

// Sampling changes the session: a board in play is destroyed, and the game runs on for
// SettleSeconds before the figures are read.
Soak::Sample Soak::Now() {
    CloseBoard();
    const Json stats = driver_.Run("stats");
    return {.levels = levels_,
            .logOuts = logOuts_,
            .residentMb = stats["rss_mb"].AsDouble(),
            .heapMb = stats["heap_mb"].AsDouble(),
            .objects = static_cast<size_t>(stats["objects"].AsInt()),
            .clips = static_cast<int>(stats["clips"].AsInt())};
}

}  // namespace Tolva
