/*
 * Writes both numbers before playing the flip: SetPlayNextPage(4) puts 5 on LastLabel and 4 on
 * NextLabel.
 */
#include "core/widgets/UILabelNextPage.h"

#include "engine/anim/Animator.h"
#include "engine/widgets/Label.h"

namespace Tolva {

TOLVA_COMPONENT(UILabelNextPage);

void UILabelNextPage::SetPlayNextPage(int Num) {
    LastLabel->SetNumber(Num + 1);
    NextLabel->SetNumber(Num);
    ani->Play("Next", 0);
}

}  // namespace Tolva
