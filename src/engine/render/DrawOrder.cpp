/*
 * Flattens the scene tree into a list from back to front. EmitPanel clips a panel, lets Gather
 * collect its contents up to the next panels, sorts them and emits them, recursing where an entry
 * is itself a panel. A panel thus sorts as one unit among its neighbours: with depth 3 it lies
 * wholly below a sibling of depth 4, even if it holds a child of depth 100.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/Scene.h"
#include "engine/widgets/Panel.h"

namespace Tolva {
namespace {

struct Entry {
    PlacedNode placed;
    int depth;
    float z;
    size_t sequence;
    bool isPanel;

    // Lower depth is drawn first, then greater z. The sequence is unique within a panel's entries,
    // so ties keep tree order although std::sort is not stable.
    bool operator<(const Entry& other) const {
        return std::tuple(depth, -z, sequence) < std::tuple(other.depth, -other.z, other.sequence);
    }
};

// Used as a stack: each panel sorts the entries it has pushed, emits them and pops them.
std::vector<Entry> entries;
std::vector<PlacedNode> order;

// Pushes the node and its descendants, as far as the panels among them.
void Gather(const PlacedNode& placed, int depth, float z) {
    const Node& node = *placed.node;
    if (node.roles.drawable || node.roles.collider) entries.push_back({placed, depth, z, entries.size(), false});
    for (const auto& child : node.Children()) {
        if (!child->IsActiveSelf()) continue;
        const PlacedNode inner{child.get(), placed.world * child->GetLocalTransform(), placed.alpha * child->GetAlpha(),
                               placed.clip, placed.clipSoftness};
        if (child->roles.panel) {
            entries.push_back({inner, depth + child->GetDepth(), z + child->GetZ(), entries.size(), true});
        } else {
            Gather(inner, depth + child->GetDepth(), z + child->GetZ());
        }
    }
}

// Clips intersect with those outside, but the softness is taken from the innermost clipping panel
// alone. Must run before Gather, which copies both to the children.
void ApplyClip(PlacedNode& placed) {
    const Panel* panel = placed.node->roles.panel.Get();
    const std::optional<Rect> local = panel ? panel->GetLocalClip() : std::nullopt;
    if (!local) return;
    const Rect clip = placed.world.Bounds(*local);
    placed.clip = placed.clip ? placed.clip->Intersection(clip) : clip;
    placed.clipSoftness = glm::abs(placed.world.Vector(panel->GetSoftness()));
}

// Takes its node by value because the recursion grows `entries`, which may move the entry it was
// called with.
void EmitPanel(PlacedNode placed) {
    ApplyClip(placed);
    const size_t first = entries.size();
    Gather(placed, 0, 0);
    const size_t end = entries.size();
    std::sort(entries.begin() + static_cast<ptrdiff_t>(first), entries.end());
    for (size_t i = first; i < end; ++i) {
        entries[i].isPanel ? EmitPanel(entries[i].placed) : order.push_back(entries[i].placed);
    }
    entries.resize(first);
}

}  // namespace

const std::vector<PlacedNode>& BuildDrawOrder() {
    order.clear();
    EmitPanel({&Scene::Root(), Affine(), 1});
    return order;
}

}  // namespace Tolva
