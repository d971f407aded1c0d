// What the player has left to spend on a stage: moves, or seconds on a time stage, and the countdown of seconds.
#pragma once

#include <memory>

#include "data/levels/MatchData.h"

namespace Tolva {

class DispatcherTimer;
class MatchManager;

class MoveBudget {
public:
    explicit MoveBudget(MatchManager& board);
    ~MoveBudget();

    int LevelType = LevelMode::Moves;
    int curtimesteps = 0;  // Seconds left on a time stage.

    // The stage's mode and its moves or seconds; a time stage starts its countdown.
    void SetUp(const MatchData& data);
    int CurSteps() const { return cursteps; }
    // Does nothing on a time stage. At 0 the player can no longer act and hints stop.
    void SetCurSteps(int value);
    // Sets the seconds left, as a continue on a time stage does.
    void SetSeconds(int seconds);
    bool IsSpent() const { return cursteps == 0 && curtimesteps == 0; }

    // Replaces a countdown that runs.
    void StartMatchTimer();
    void MatchTimer_Tick();
    void StopMatchTimer();

private:
    MatchManager& board_;
    int cursteps = 0;
    std::unique_ptr<DispatcherTimer> MatchTimer;
};

}  // namespace Tolva
