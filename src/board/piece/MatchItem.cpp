#include "board/piece/MatchItem.h"

namespace Tolva {

void MatchItem::LeaveCell() {
    if (cellsHolding_ > 0) --cellsHolding_;
}

}  // namespace Tolva
