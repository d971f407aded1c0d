/*
 * Hangs children under a node with their local transform kept, and reads the stage size from the
 * screen at each call.
 */
#include "core/ui/Canvas.h"

#include "core/ui/SceneUtils.h"
#include "engine/render/Screen.h"

namespace Tolva {

TOLVA_COMPONENT(Canvas);
TOLVA_COMPONENT(StageSL);

void SpriteSL::Add(NodeRef child) {
    SceneUtils::AddChild(MyObject(), child, true);
}

int StageSL::stageWidth() {
    return Screen::Width();
}
int StageSL::stageHeight() {
    return Screen::Height();
}

}  // namespace Tolva
