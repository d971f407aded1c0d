// The window of one match. It owns the parts that play it, steps them once a frame, and is the front through which
// the controller, the pieces and their effects reach them.
#pragma once

#include <memory>
#include <vector>

#include "board/BoardEvent.h"
#include "board/model/BoardFlow.h"
#include "core/ui/UserControl.h"
#include "data/levels/GameMatchLevel.h"
#include "data/levels/MatchData.h"
#include "engine/scene/Routine.h"

namespace Tolva {

class BoardBuilder;
class BombPairs;
class BoardSpawner;
class BoardStage;
class BoardSweep;
class BoosterBar;
class FlyInLauncher;
class GoalTracker;
class HintPresenter;
class HitRouter;
class LevelOutcome;
class MatchCollectItem;
class MatchItem;
class MatchScreen;
class MoveBudget;
class Reshuffler;
class ShapeMerger;
class StageSwitcher;
class StartBoosters;
class SwapController;
class TargetFinder;
class TutorialScript;

class MatchManager final : public UserControl {
public:
    MatchManager();
    ~MatchManager() override;

    BoardFlow Flow;
    EnterUIMatchType UIMatchType = EnterUIMatchType::NONE;
    bool IsAnimal = false;   // The partner is in its animal form.
    bool PlaysIntro = true;  // The guided first moves of the first levels and the level's help page.

    // For the controller. The board raises BoardEvent, the first from inside InitBoardMatchData.
    void InitBoardMatchData(EnterUIMatchType uiMatchType, MatchData _matchData, RowPtr<GameMatchLevel> _gameLevel,
                            std::vector<int> _selectProp);
    void Destroy() override;
    void ReviceLevel();
    void ShowUIMidAni(std::string_view ani);
    void HideSkipObj();
    // Chooses a BoosterSlot, when the board is steady and play goes on.
    void ShowMaskProp(int type);
    void RefreshProp();
    // The main-layer piece of a cell; empty off the board and in a hole.
    Ref<MatchItem> PieceAt(int x, int y) const;

    // For pieces and effects: hits.
    void SetClearMatchItem(int x, int y);
    void SetHurtClearMatchItem(int x, int y, int id);
    void SetPropClearMatchItem(int x, int y);
    void ClearBottomBoard(int x, int y);
    void ClearItemAndBarrier(int x, int y, int clearColor, bool IsClearMySelf, bool isClearNear, bool isClearTop);

    // Goals. CheckIsCollectClear gives whether a flying copy has taken over the count.
    bool CheckIsCollectClear(MatchItem& item);
    void UpdateCurMissionProgress(int matchId, int num);
    // The counter of a goal that is still open; a goal that shows 0 is dropped.
    Ref<MatchCollectItem> FindOpenGoal(int collectId);

    // New pieces. The second form throws `count` of them from `start` onto random free cells.
    Ref<MatchItem> CreateBoardMatchItem(int x, int y, int matchId, bool isClear, bool CheckId);
    void CreateBoardMatchItem(MatchItem& start, int id, int count);
    Ref<MatchItem> CreateEmptyItem(int x, int y);

    // The screen.
    void DoShakePosition(float waittime);
    void ShowCardCutIn(int /*isAllSkill*/) {}
    void ShowCardUnLock(std::string_view cardname);
    void RefreshMainBg(int cardid);
    // The world position of a BoosterSlot's picture.
    Vec2 PropObjPosition(int type) const;

    // The board being played, and the parts of the match.
    BoardStage& Stage() const;
    void SetStage(Ref<BoardStage> stage);
    BombPairs& Pairs() const;
    BoardBuilder Builder();
    TargetFinder Finder();
    HitRouter Hits();
    BoardSpawner& Spawner() const;
    BoardSweep& Sweep() const;
    BoosterBar& Boosters() const;
    FlyInLauncher& FlyIns() const;
    GoalTracker& Goals() const;
    HintPresenter& Hints() const;
    LevelOutcome& Outcome() const;
    MatchScreen& Screen() const;
    MoveBudget& Moves() const;
    Reshuffler& Shuffler() const;
    ShapeMerger& Merger() const;
    StageSwitcher& Stages() const;
    StartBoosters& StartBombs() const;
    SwapController& Swaps() const;
    TutorialScript& Tutorial() const;

    void Configure(const Attributes& attributes) override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Parts;

    void InitializeComponent() override;
    Routine StartLoadMatchUI();
    // The partner card's head on the screen, in the form the player keeps it in.
    void ShowPartner();
    void Stop();

    std::unique_ptr<Parts> parts_;
    bool stopped_ = false;
    float configuredFillTime_ = 0.15f;  // Seconds of one slide of a swap.
};

}  // namespace Tolva
