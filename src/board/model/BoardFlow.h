// The switches and clocks through which the parts of a match, and the effects running in it, wait for each other.
#pragma once

#include <vector>

#include "board/model/WaitInterfaces.h"

namespace Tolva {

// Values of BoardFlow::CurUserType, in the order of the booster bar.
namespace BoosterSlot {
constexpr int None = -1;
constexpr int Hammer = 0;
constexpr int RowMissile = 1;
constexpr int ColumnStrike = 2;
constexpr int Reshuffle = 3;
constexpr int Count = 4;
}  // namespace BoosterSlot

class BoardFlow {
public:
    // The beat of the board's sequences, in seconds.
    static constexpr float ShortWait = 0.2f;

    bool StatGame = false;       // The level has been set up.
    bool gameEnd = true;         // Play is suspended: while loading and after a failure.
    bool gameOver = false;       // The level is decided.
    bool IsControl = true;       // The player may act.
    bool StopUpdate = false;     // The per-frame step is held.
    bool StopBoardFull = false;  // Gravity is held.
    bool StopCreate = false;     // The spawners are held.
    bool StopAllBomb = false;    // Two light balls are wiping the board.
    bool isNextChild = false;    // The view is moving to the next board.

    bool canPropBomb = true;           // The start boosters are still to be placed.
    bool canContinueBomb = true;       // So are the bombs of the win streak.
    bool CanHelpWindow = false;        // The level's help page is open.
    bool CanChuanSongDaiMove = false;  // A move has been made and the belts have not stepped yet.
    int CurUserType = BoosterSlot::None;
    bool CanCreateBoard = false;  // The spawners run.
    int specialIndex = 0;         // The last number given to a piece of several cells.
    bool isSwap = false;          // The reshuffle booster is playing; its panel stays open.
    bool isSkipFinish = false;    // The player skipped the bonus of a won level.
    bool CanCardUnLuck = false;   // A card's picture plays over the board; no failure is declared meanwhile.

    float WaitCheckTime = 0;     // Seconds since the board last changed.
    bool checkGameOver = false;  // The end test has concluded in this steady phase.
    bool checkBoardDie = false;  // So has the dead-board test.

    // Colours that a running light ball has reserved; they do not match meanwhile.
    std::vector<int> GetBombRandomID;

    // Restarts the steady clock.
    void Disturb() { WaitCheckTime = 0; }
    // Also lets the end test and the dead-board test run again.
    void ResetBoard();
    bool IsRunning() const { return StatGame && !gameEnd && !StopUpdate && !isNextChild; }
    bool HasBombsToPlace() const { return canPropBomb || canContinueBomb; }
    // Whether the board, as it stands, is what the player has to find a move on.
    bool AwaitsPlayer() const;

    void SetAddWatiingList(const IMatchWaiting& obj);
    void SetRemoveWatiingList(const IMatchWaiting& obj);
    void SetAddWaitFallingList(const IWaitBoardFilling& obj);
    void SetRemoveWaitFallingList(const IWaitBoardFilling& obj);
    void SetAddBanControlList(const IBanControl& obj);
    void SetRemoveBanControlList(const IBanControl& obj);

    bool HasRunningBombs() const { return !MatchWaitList.empty(); }
    bool GetWaitFaillList() const { return !IWaitBoardList.empty(); }
    bool GetIBanControlList() const { return !IBanControlList.empty(); }

private:
    // Compared, never followed.
    std::vector<const IMatchWaiting*> MatchWaitList;
    std::vector<const IWaitBoardFilling*> IWaitBoardList;
    std::vector<const IBanControl*> IBanControlList;
};

}  // namespace Tolva
