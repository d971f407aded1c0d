// The visible scene from back to front: the renderer walks it forwards and the pointer backwards.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace Tolva {

// An active node with a drawable or a collider (see Node::roles).
struct PlacedNode {
    Node* node;
    Affine world;
    float alpha;               // Of the node and all its ancestors.
    std::optional<Rect> clip;  // World space: what the panels around it leave.
    Vec2 clipSoftness;         // World units over which the clip fades out, inside its edges.
};

// Valid until the next call or change to the scene. Allocates nothing once warm.
const std::vector<PlacedNode>& BuildDrawOrder();

}  // namespace Tolva
