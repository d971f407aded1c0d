/*
 * Keeps moves and seconds apart: a time stage holds its moves at 0 and lets a one-second timer
 * lower the seconds through SetSeconds, which also updates the screen.
 */
#include "board/goals/MoveBudget.h"

#include <algorithm>

#include "board/MatchManager.h"
#include "board/play/HintPresenter.h"
#include "board/screen/MatchScreen.h"
#include "core/time/DispatcherTimer.h"

namespace Tolva {

MoveBudget::MoveBudget(MatchManager& board) : board_(board) {}

// The tick captures `this`, so the timer must not outlive the budget.
MoveBudget::~MoveBudget() {
    StopMatchTimer();
}

void MoveBudget::SetUp(const MatchData& data) {
    LevelType = data.MatchType;
    const int limit = static_cast<int>(data.ClearData.ClearStepOrTimeNumbers);
    if (LevelType == LevelMode::Time) {
        // Written directly, because SetCurSteps returns early once LevelType is Time.
        cursteps = 0;
        SetSeconds(limit);
        StartMatchTimer();
    } else {
        SetCurSteps(limit);
    }
    board_.Screen().ShowLimit(LevelType);
}

void MoveBudget::SetCurSteps(int value) {
    if (LevelType == LevelMode::Time) return;
    cursteps = std::max(0, value);
    // Raising the count later does not give control back here.
    if (cursteps == 0) {
        board_.Flow.IsControl = false;
        board_.Hints().Stop();
    }
    board_.Screen().ShowMoves(cursteps);
}

void MoveBudget::SetSeconds(int seconds) {
    curtimesteps = std::max(0, seconds);
    board_.Screen().ShowSeconds(curtimesteps);
}

void MoveBudget::StartMatchTimer() {
    StopMatchTimer();
    MatchTimer = std::make_unique<DispatcherTimer>("MatchTimer");
    MatchTimer->Interval = TimeSpan::FromSeconds(1);
    MatchTimer->Tick = [this] { MatchTimer_Tick(); };
    MatchTimer->Start();
}

void MoveBudget::MatchTimer_Tick() {
    // The timer keeps ticking after the game is over, but the seconds stay as they are.
    if (board_.Flow.gameOver) return;
    SetSeconds(curtimesteps - 1);
}

void MoveBudget::StopMatchTimer() {
    if (!MatchTimer) return;
    MatchTimer->Stop();
    MatchTimer->Dispose();
    MatchTimer.reset();
}

}  // namespace Tolva
