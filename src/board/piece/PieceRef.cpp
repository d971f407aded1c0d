/*
 * Stores a piece with its life number and compares them at every access, so a handle to a recycled
 * or reused object reads as empty.
 */
#include "board/piece/PieceRef.h"

#include "board/piece/MatchItem.h"

namespace Tolva {

PieceRef::PieceRef(MatchItem* piece) {
    // Null or recycled pieces leave the handle empty.
    if (!piece || piece->IsRecycled()) return;
    piece_ = piece;
    life_ = piece->life_;
}

MatchItem* PieceRef::Get() const {
    MatchItem* piece = piece_.Get();
    return piece && piece->life_ == life_ && !piece->recycled_ ? piece : nullptr;
}

MatchItem* PieceRef::operator->() const {
    MatchItem* piece = Get();
    Require(piece, "A piece was used after its removal: test its PieceRef first");
    return piece;
}

}  // namespace Tolva
