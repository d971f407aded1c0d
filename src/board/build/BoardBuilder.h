// Puts pieces on one board, the one being played or the one that waits below it: the placement of every creator of
// pieces, the layers of a level file, the paths of path-shaped pieces and the start fill that forms no line.
#pragma once

#include <string>
#include <vector>

#include "board/model/Cell.h"
#include "data/levels/GMatchItemData.h"
#include "engine/base/Ref.h"

namespace Tolva {

class BoardStage;
class MatchItem;
class MatchManager;

class BoardBuilder {
public:
    BoardBuilder(MatchManager& board, BoardStage& stage) : board_(board), stage_(stage) {}

    // Null off the board, in a hole and in a cell that has no main piece. `isClear` removes what stands in the target
    // layer first; `CheckId` replaces a bottom piece only by one of its own kind.
    Ref<MatchItem> CreateBoardMatchItem(int x, int y, int matchId, bool isClear, bool CheckId);
    Ref<MatchItem> CreateBoardItem(int x, int y, RowPtr<GMatchItemData> Data);
    Ref<MatchItem> CreateTopBoardItem(int x, int y, RowPtr<GMatchItemData> Data);
    Ref<MatchItem> CreateBottom1BoardItem(int x, int y, RowPtr<GMatchItemData> Data);
    // Overwrites the cell's main piece without removing it: callers remove it first.
    Ref<MatchItem> CreateEmptyItem(int x, int y);

    // The passes of a level file, in their order. The main pass notes the item ids it places in `placed`.
    void LayGrid();
    void LayOutline();
    void LayMainLayer(std::vector<int>* placed);
    void LayPaths(bool isCurrent);
    void LayBottomLayer(std::vector<int>* placed);
    void LayTopLayer(std::vector<int>* placed);
    // Every cell that still holds the placeholder gets a colour that completes no line above or to its left.
    void LayStartColours();
    void CraeteStartRandomNormal(int x, int y);
    int CheckRepeatThree(int x, int y);

    // The template, and so the pool, of the item's pieces on this board: a card-skill ball takes its animal form's
    // while the partner is in that form.
    std::string TemplateOf(const GMatchItemData& Data) const;
    // Where the pieces of a pool are drawn: among the others, or on the board's floor under them all.
    enum class Drawn { AmongPieces, OnFloor };
    // A piece object of that pool at the cell, named after it; null when the pool has no template. `drawn` counts
    // when the pool is made.
    Ref<MatchItem> TakePiece(std::string_view poolName, Cell cell, Drawn drawn = Drawn::AmongPieces);

private:
    void LayCells(const auto& layer, bool isClear, std::vector<int>* placed);
    bool HasColour(Cell cell, int colour) const;
    // A pooled piece of that item at `cell`, out of the group it was last in; a multi-cell piece starts a group of
    // its own, whose head it is.
    Ref<MatchItem> TakeHead(const GMatchItemData& Data, Cell cell);
    // The group of a multi-cell piece: its head and the parts that hold its further cells.
    static void LeaveGroup(MatchItem& piece);
    void StartGroup(const Ref<MatchItem>& head);
    static void JoinGroup(const Ref<MatchItem>& head, const Ref<MatchItem>& part);
    // The further cells of a multi-cell piece at `cell` that lie on the board; the others are logged.
    std::vector<Cell> CellsOnBoard(const GMatchItemData& Data, Cell cell) const;

    MatchManager& board_;
    BoardStage& stage_;
};

}  // namespace Tolva
