// The board's step of each frame: pieces advance, the sweep carries out what pieces cannot do by themselves (free a
// cell, become a booster, fall, be tested for matches), and on a steady board the end, dead-board and hint tests run.
#pragma once

namespace Tolva {

class MatchManager;

class BoardSweep {
public:
    // Seconds of calm after which the board counts as steady, and the delay of a belt step.
    static constexpr float SteadySeconds = 0.6f;
    static constexpr float BeltDelay = 0.4f;

    explicit BoardSweep(MatchManager& board) : board_(board) {}

    void Step(float delta);
    void CheckAllBoard(float delta);
    // Also clears reservations that outlived their effects.
    bool CheckBoardSteady();

private:
    void UpdatePieces();
    void DropStrays();
    void SweepCell(int x, int y);

    MatchManager& board_;
    float chuansongdaiTime = 0;
};

}  // namespace Tolva
