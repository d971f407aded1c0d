/*
 * Swaps a cell's piece and notifies the newcomer first, so a piece put back where it stood is not
 * released in between.
 */
#include "board/model/Layer.h"

#include "board/piece/MatchItem.h"

namespace Tolva {

void PieceLayer::Put(Cell cell, MatchItem* piece) {
    const Ref<MatchItem> dropped = Exchange(cell, piece);
    if (piece) piece->EnterCell();
    if (dropped) dropped->LeaveCell();
}

}  // namespace Tolva
