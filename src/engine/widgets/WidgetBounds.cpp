/*
 * Walks a subtree depth first, carrying the transform to the root down the recursion and growing
 * one optional rectangle that stays unset until something visible is met.
 */
#include "engine/widgets/WidgetBounds.h"

#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace Tolva {
namespace {

void Include(std::optional<Rect>& bounds, const Rect& rect) {
    if (!rect.IsEmpty()) bounds = bounds ? bounds->Union(rect) : rect;
}

void Measure(const Node& node, const Affine& toRoot, std::optional<Rect>& bounds) {
    // The root's own transform, active state and clip are not consulted; those checks apply to
    // children.
    if (const Ref<Widget> widget = node.roles.drawable.As<Widget>(); widget && widget->IsEnabled()) {
        Include(bounds, toRoot.Bounds(widget->GetLocalRect()));
    }
    for (const auto& child : node.Children()) {
        if (!child->IsActiveSelf() || child->IsBeingDestroyed()) continue;
        const Affine childToRoot = toRoot * child->GetLocalTransform();
        const std::optional<Rect> clip = child->roles.panel ? child->roles.panel->GetLocalClip() : std::nullopt;
        // A clip stands for the whole subtree below it, so content scrolled out of view cannot
        // enlarge the result.
        clip ? Include(bounds, childToRoot.Bounds(*clip)) : Measure(*child, childToRoot, bounds);
    }
}

}  // namespace

std::optional<Rect> WidgetBounds(const Node& root) {
    std::optional<Rect> bounds;
    Measure(root, Affine(), bounds);
    return bounds;
}

}  // namespace Tolva
