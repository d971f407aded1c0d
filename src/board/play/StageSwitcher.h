// The stages of a level of several boards: the next board is laid out below the one being played, and when the
// stage is won the view glides down to it and the plain pieces and bombs left on the old board drop into it.
#pragma once

#include <vector>

#include "data/levels/GameMatchLevel.h"
#include "data/levels/MatchData.h"
#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace Tolva {

class BoardStage;
class MatchManager;

class StageSwitcher {
public:
    // How far below the board being played the next one waits, and how long the glide to it takes.
    static constexpr float StageGap = 1973.33f;
    static constexpr float GlideSeconds = 1;
    // The drop-in delay for each column from the middle and each row from the bottom.
    static constexpr float DropDelayStep = 0.02f;

    explicit StageSwitcher(MatchManager& board) : board_(board) {}

    bool hasNextChildLevel = false;  // Another stage file follows the one loaded last.
    bool canNextChild = false;       // A next board is laid out and waits.
    int childLevel = 1;              // The index of the next stage file to load.
    Ref<BoardStage> waiting;

    // Makes a board root under the board area, with its stage.
    Ref<BoardStage> MakeStage(const MatchData& data, float y);
    void InitChildMatchData(RowPtr<GameMatchLevel> level);
    void StartNextChildMatchLevel();

private:
    Routine StartLoadChildMatchGrid(Ref<BoardStage> stage);
    void CarryPieces(BoardStage& from, BoardStage& to);
    void WaitFull(BoardStage& stage);

    MatchManager& board_;
    RowPtr<GameMatchLevel> level_;
};

}  // namespace Tolva
