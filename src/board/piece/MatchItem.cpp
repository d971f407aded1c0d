#include "board/piece/MatchItem.h"

namespace Tolva {

void MatchItem::NorClear(int) {}
void MatchItem::BombClear(int) {}
void MatchItem::SetSyntheticState() {}
void MatchItem::SetClearState() {}
void MatchItem::SetBombClearState() {}
void MatchItem::ShowDestoryEffect() {}
void MatchItem::DestoryItem() {}
void MatchItem::WasToSelectState(Ref<Node>) {}
void MatchItem::AddFullPath(int, int) {}
void MatchItem::SetSpriteFill() {}
void MatchItem::UpdateItem() {}
void MatchItem::OnClick() {}
void MatchItem::OnClick(int, int) {}
void MatchItem::OnPress(bool) {}
void MatchItem::OnDragOver() {}
void MatchItem::OnDragEnd() {}

void MatchItem::LeaveCell() {
    if (cellsHolding_ > 0) --cellsHolding_;
}

}  // namespace Tolva
