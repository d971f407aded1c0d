// Routes the hits of bombs, blasts, boosters and matches on a cell to the layer whose piece takes them. A view of the
// board being played: MatchManager::Hits() makes one.
#pragma once

#include "board/model/Cell.h"

namespace Tolva {

class BoardStage;
class MatchItem;
class MatchManager;

class HitRouter {
public:
    explicit HitRouter(MatchManager& board);

    // Blast hit; a bomb goes off whatever its row says.
    void SetClearMatchItem(int x, int y);
    void SetHurtClearMatchItem(int x, int y, int id);
    // Booster hit: it also takes what a blast cannot.
    void SetPropClearMatchItem(int x, int y);
    // A cover shields the bottom layer from every hit.
    void ClearBottomBoard(int x, int y);
    // Colour hit of a matched cell, with damage to the barriers around it.
    bool ClearItemAndBarrier(int x, int y, int clearColor, bool IsClearMySelf, bool isClearNear, bool isClearTop);
    void ClearBarrier(int x, int y, int ClearColor);

    // Merging into a booster, being created or flying in: such a piece passes hits to the bottom layer.
    static bool IsOutOfPlay(const MatchItem& piece);

private:
    void AbsorbIntoCard(MatchItem& card, Cell from, bool horizontal, int colour);

    MatchManager& board_;
    BoardStage& stage_;
};

}  // namespace Tolva
