// A component that the renderer asks to draw itself. A node has at most one.
#pragma once

#include "engine/scene/Node.h"

namespace Tolva {

class Painter;
struct PlacedNode;

class Drawable : public Component {
public:
    virtual void Draw(Painter& painter, const PlacedNode& placed) = 0;

    void Awake() override;
};

}  // namespace Tolva
