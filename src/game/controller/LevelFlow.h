// A level's road: from the level-start window over the board and its result windows back to the home screen.
#pragma once

#include <vector>

#include "data/levels/GameMatchLevel.h"
#include "data/levels/MatchData.h"
#include "game/controller/WindowSlot.h"

namespace Tolva {

class EnterMatchWindow;
class LoadingEnterGame;
class MatchGameClear;
class MatchGameOver;
class MatchManager;

class LevelFlow final : public Router {
public:
    using Router::Router;

    // Opens the level-start window for story level `level`; 0 is the one the player has reached.
    void EnterStoryLevel(int level = 0);
    void InitMatchDataVO(EnterUIMatchType kind, int _nextid);

    // Spends the boosters chosen in the level-start window, if that is open, and starts the board.
    void OpenMatchManager(const MatchData& CurMatchData, RowPtr<GameMatchLevel> CurMatchLevelData);
    void CloseMatchManager();

    // Hands the gold of the last clear to the main title bar, now that it can be seen.
    void PlayPendingAward();
    // What follows the count-up of an award: a hint at something new, or else the next level when it was asked for.
    void OnAwardEnd();

    // A free booster's buff, drawn into its slot of the level-start window while that is open.
    void ShowBoosterBuff(int buffId, int secondsLeft);

    void RefreshWindows() override;

    EnterUIMatchType UIMatchType = EnterUIMatchType::NONE;
    WindowSlot<EnterMatchWindow> enterMatchWindow{*this};
    WindowSlot<MatchManager> matchManager{*this};

private:
    void OpenSelectMatch3();
    void CloseSelectMatch();
    void ShowLastLevelBox();
    void OnStartEvent(const DPSelectedItemEventArgs& args);
    bool PayForStart();
    void OnBoardEvent(const DPSelectedItemEventArgs& args);
    void AskToQuit();
    void OpenLoadingEnterGameWindow();
    void CloseLoadingEnterGameWindow();

    // LevelResults.cpp
    void OnLevelCleared(EnterUIMatchType kind, const std::string& reward, int bonusGold);
    void OpenMatchGameClearWindow(EnterUIMatchType uitype);
    void CloseMatchGameClearWindow();
    void OpenMatchGameOverWindow(EnterUIMatchType uitype, int reviveCount);
    void CloseMatchGameOverWindow();
    void BuyContinue(int price);
    bool ShowDueHint();

    WindowSlot<LoadingEnterGame> loadingentergame{*this};
    WindowSlot<MatchGameClear> matchGameClear{*this};
    WindowSlot<MatchGameOver> matchGameOver{*this};

    int _LevelID = 0;
    MatchData EnterData;
    RowPtr<GameMatchLevel> EnterLevelData;
    int GetAwardGold = 0;
    bool awardPending_ = false;
    bool CanNext = false;
    EnterUIMatchType CanNextType = EnterUIMatchType::NONE;
};

}  // namespace Tolva
