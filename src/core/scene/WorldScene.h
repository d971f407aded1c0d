// What the world camera shows behind the widgets: the title background and the scene's light.
#pragma once

#include "engine/scene/Node.h"

namespace Tolva {

// The colour of the scene's light. Sprites are drawn unlit, so it is only kept.
class Light final : public Component {
public:
    Color color = White;
};

namespace Global {

extern Ref<Node> BgMap;
extern Ref<Light> GameLight;

// The background appears in the next frame, and counts as shown from now on.
void ShowMap();
void HideMap();

void SetSceneLight(int num);
void ReplaceLayerInChildren(NodeRef root, int layer);

}  // namespace Global
}  // namespace Tolva
