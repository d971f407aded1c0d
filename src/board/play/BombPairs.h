// What two bombs swapped into each other become: the table of pairs and the routine that sets each pair off.
#pragma once

#include "board/model/Cell.h"
#include "board/piece/PieceRef.h"
#include "engine/scene/Routine.h"

namespace Tolva {

class MatchManager;

class BombPairs {
public:
    explicit BombPairs(MatchManager& board) : board_(board) {}

    static bool HasCombination(int id1, int id2);
    static void LogMissing(int id1, int id2);

    // `sweet2` has slid onto `sweet1`'s cell, the centre of the pair.
    Routine MoveBombScuccess(PieceRef sweet1, PieceRef sweet2);

private:
    void Combine(MatchItem& sweet1, MatchItem& sweet2);
    void CrossHit(Cell centre);

    MatchManager& board_;
};

}  // namespace Tolva
