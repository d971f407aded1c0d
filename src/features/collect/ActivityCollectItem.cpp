#include "features/collect/ActivityCollectItem.h"

#include "engine/anim/Animator.h"

namespace Tolva {

TOLVA_COMPONENT(ActivityGiftItemUI);
TOLVA_COMPONENT(ActivityCollectItem);

void ActivityGiftItemUI::InitializeComponent() {
    // The cell only shows a reward; tapping it does nothing.
    OnClickBtn->SetOnClick([] {});
}

void ActivityCollectItem::OnEnable() {
    if (ani) ani->Play("show");
}

}  // namespace Tolva
