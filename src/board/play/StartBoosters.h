// Places the start boosters that the player took into the level, then the bombs that the win streak grants, which a
// sheep throws onto the board; both wait for a steady board, and for enough plain pieces.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"

namespace Tolva {

class MatchManager;

class StartBoosters {
public:
    explicit StartBoosters(MatchManager& board) : board_(board) {}

    std::vector<int> selectProp;  // Goods ids of the start boosters spent on this level.

    // Starts CheckCreateBomb unless it runs.
    void Start();
    Routine CheckCreateBomb();
    void Stop();

private:
    Routine ToCreateContinueBomb(std::vector<int> ContinueSuccessGetRward);
    bool PlaceStartBoosters();
    // The board lowers only the input blocker that it raised itself: the home raises the same one for its count-up
    // while the board closes.
    void Block();
    void Unblock();

    MatchManager& board_;
    RoutineHandle running_;
    bool blocking_ = false;
    // The streak's list, asked for once a level and kept for a retry.
    std::optional<std::vector<int>> streak_;
};

}  // namespace Tolva
