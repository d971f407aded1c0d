// Decides, on a steady board, whether the level is won, lost or goes on; the continue after a failure; and the
// bonus of a won level, which turns the moves left into bombs, sets them off and pays gold for them.
#pragma once

#include <string>

#include "engine/scene/Routine.h"

namespace Tolva {

class MatchManager;

enum class LevelResult { Playing, Won, Lost };

class LevelOutcome {
public:
    explicit LevelOutcome(MatchManager& board) : board_(board) {}

    int ReviceCount = 0;  // Failures of this match so far.
    int EndStep = 0;      // Moves left at the win.
    int EndGold = 0;      // Gold for the bombs standing on the board at the win.
    LevelResult Result = LevelResult::Playing;

    void CheckGameOver();
    void Fail();
    void ReviceLevel();
    // Reports the win with its gold, at most once a match.
    void ReportCleared();
    void Skip();
    int BonusGold() const;
    bool Reported() const { return reported_; }

private:
    void Win();
    bool GoalStillMoving() const;
    Routine WaitClear();
    int RewardGold() const;

    MatchManager& board_;
    bool reported_ = false;
};

}  // namespace Tolva
