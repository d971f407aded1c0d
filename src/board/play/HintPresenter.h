// Shows an idle player a move: after three seconds of calm it ranks every swap by the shape it would make and plays
// small tips on the pieces of the best ones, two seconds apart, until the player acts.
#pragma once

#include <vector>

#include "board/piece/PieceRef.h"
#include "board/play/MoveFinder.h"
#include "engine/scene/Routine.h"

namespace Tolva {

class MatchItem;
class MatchManager;

class HintPresenter {
public:
    static constexpr float ControlTimeMax = 3;
    static constexpr float HintGap = 2;

    explicit HintPresenter(MatchManager& board) : board_(board) {}

    bool CanAIHint = false;    // A hint cycle runs; idle time is not counted meanwhile.
    bool isNotShowAI = false;  // A booster is being chosen: the cycle pauses.
    float ControlTime = 0;

    // The candidates of one piece on the board being played.
    std::vector<AIMatchList> CheckTipsMatchItem(const MatchItem& item) const;
    // Counts idle time on a steady board and hints when it is up.
    void StepIdle(float delta);
    void AISelectTargetItem();
    // A tap, a swap, the last move or a reshuffle: the cycle ends and idle time starts again.
    void Stop();

private:
    struct BombPair {
        PieceRef item1, item2;
        int dir1, dir2;
    };

    Routine ShowHintItem(std::vector<AIMatchList> aiLists, std::vector<PieceRef> bomblists);
    void HintOptimumList(const AIMatchList& list);

    MatchManager& board_;
    RoutineHandle tempAI;
};

}  // namespace Tolva
