/*
 * Slides a panel between its resting place and an offset, or in from a given x. Both ways in end
 * at the position read in Awake, so an interrupted slide does not shift the panel for good.
 */
#include "game/home/UIMoveItem.h"

#include "engine/templates/Attributes.h"

namespace Tolva {

TOLVA_COMPONENT(UIMoveItem);

void UIMoveItem::Configure(const Attributes& attributes) {
    attributes.Read("hide", hide_);
    attributes.Read("time", time_);
}

void UIMoveItem::Awake() {
    rest_ = GetLocalPosition();
}

void UIMoveItem::SetIsShow(bool show) {
    // Stops an unfinished hide, whose completion would otherwise switch the item off after a new
    // show.
    moving_.Kill();
    if (show) {
        SetActive(true);
        SetLocalPosition(rest_ + hide_);
        moving_ = Tweens().MoveLocal(GetNode(), rest_, time_).SetEase(Ease::OutBack);
    } else {
        moving_ = Tweens().MoveLocal(GetNode(), rest_ + hide_, time_).OnComplete([this] { SetActive(false); });
    }
}

void UIMoveItem::SetXShow(float x, float time) {
    moving_.Kill();
    SetLocalPosition({x, rest_.y});
    SetActive(true);
    moving_ = Tweens().MoveLocal(GetNode(), rest_, time).SetEase(Ease::OutBack);
}

}  // namespace Tolva
