/*
 * Blanks a tile by giving its quarter sprites the name "none".
 */
#include "board/tiles/MatchAutoItem.h"

namespace Tolva {

TOLVA_COMPONENT(MatchAutoItem);
TOLVA_COMPONENT(CommonMatchItem);

void MatchAutoItem::SprClear() {
    for (const Ref<Sprite>& quarter : SprList) quarter->SetSpriteName("none");
}

}  // namespace Tolva
