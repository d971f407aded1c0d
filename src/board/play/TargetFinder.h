// Tells seeking effects where to go. A view of the board being played: MatchManager::Finder() makes one.
#pragma once

#include <optional>
#include <vector>

#include "board/model/Cell.h"
#include "engine/base/Ref.h"

namespace Tolva {

class BoardStage;
class MatchItem;
class MatchManager;
class PieceLayer;

// Unless said otherwise, a result is drawn at random from the pieces that qualify, and is null when none does.
class TargetFinder {
public:
    explicit TargetFinder(MatchManager& board);

    // For planes: a piece that serves an open goal; one in the row, or the column, with most to hit.
    MatchItem* GetFirstClearItem();
    MatchItem* GetHorClearItem();
    MatchItem* GetVorClearItem();

    // A piece of a goal in the main, bottom and top layer.
    MatchItem* FindMatchItem(int matchId);
    MatchItem* FindBomBoardMatchItem(int matchId);
    MatchItem* FindTopBoardMatchItem(int matchId);

    // Up to `count` different uncovered plain pieces.
    std::vector<MatchItem*> FindRandomList(int count);
    // A piece or free cell, outside `ve2`, on which item `matchid` can land.
    MatchItem* FindBaseMatchItem(const std::vector<MatchItem*>& ve2, int matchid);
    // A free plain piece outside `ve2`; how many free plain pieces there are.
    MatchItem* FindBaseMatchItem(const std::vector<MatchItem*>& ve2);
    int FindBaseMatchItem();

    // For light balls: reserve the commonest colour, or any, in BoardFlow::GetBombRandomID. 0 when none is left.
    int ToMaxColorId();
    int ToRandomId();
    // The first piece of a colour, which is marked WasFind. The second form also reaches under thin covers.
    MatchItem* FindRandomColorItem(int matchId);
    MatchItem* FindRandomNoTopColorItem(int matchId);
    // Whether those two may still find one.
    bool GetEndRandomMatchItem(int matchId);
    bool GetEndRandomMatchItem1(int matchId);

    // For the developer panel: turns two neighbouring plain pieces into these items.
    void GetGameToolToCreateBomb(int id, int id1);

private:
    enum class Reach { Uncovered, UnderThinCovers };

    // Empty when the goal has nothing to offer and the next goal is to be tried; a null piece ends the search.
    std::optional<MatchItem*> FindGoalPiece(int goalId);
    MatchItem* FindPieceUnderOwl(const MatchItem& owl);
    MatchItem* FindAnyColor();
    MatchItem* FindInLayer(const PieceLayer& layer, int matchId);
    MatchItem* FindInBestLine(Cell along, int lines, int length);
    MatchItem* WorthHitting(Cell cell) const;
    bool IsBehindCurtain(Cell cell) const;
    bool IsFreePlainPiece(Cell cell) const;
    MatchItem* FirstOfColor(int matchId, Reach reach) const;
    MatchItem* TakeOfColor(int matchId, Reach reach);
    bool IsReserved(int color) const;

    MatchManager& board_;
    BoardStage& stage_;
};

}  // namespace Tolva
