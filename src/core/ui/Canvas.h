// The small tree that screens hang in: nodes that take children, and the stage at its root.
#pragma once

#include "core/ui/RoutineHost.h"

namespace Tolva {

class SpriteSL : public RoutineHost {
public:
    Node& MyObject() const { return GetNode(); }
    SpriteSL& Children() { return *this; }

    // The child keeps its local transform and takes this node's layer. Nothing happens for an empty one.
    void Add(NodeRef child);
};

class Canvas : public SpriteSL {};

class StageSL final : public Canvas {
public:
    // In pixels.
    static int stageWidth();
    static int stageHeight();
};

}  // namespace Tolva
