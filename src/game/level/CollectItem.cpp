/*
 * Plays the item's collect animation, and does nothing where no animator is bound.
 */
#include "game/level/CollectItem.h"

#include "engine/anim/Animator.h"

namespace Tolva {

TOLVA_COMPONENT(CollectItem);

void CollectItem::SetCollectAni() {
    if (animator) animator->Play("CollectBigAni");
}

}  // namespace Tolva
