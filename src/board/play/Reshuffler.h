// Finds a board on which no move is left and gives its plain pieces and bombs new places; also the reshuffle
// booster's animation. The sixth dead board since the start or the last continue fails the level.
#pragma once

#include "engine/scene/Routine.h"

namespace Tolva {

class MatchManager;

class Reshuffler {
public:
    static constexpr int AllowedReshuffles = 5;

    explicit Reshuffler(MatchManager& board) : board_(board) {}

    int ResetCount = 0;  // Dead boards since the start or the last continue.

    void CheckBoardIsDie();
    Routine ResetAllItem();
    // The reshuffle booster: its whirlwind, then the reshuffle.
    Routine StartSwap();

private:
    MatchManager& board_;
};

}  // namespace Tolva
