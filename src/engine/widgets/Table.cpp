/*
 * Places a node's children edge to edge with a gap, in child order, leaving out those that are
 * inactive, being destroyed or without bounds. requested_ starts true, so the first LateUpdate
 * lays them out, and several requests before a LateUpdate make one pass. A direct Reposition also
 * uses up a waiting request.
 */
#include "engine/widgets/Table.h"

#include "engine/templates/Attributes.h"
#include "engine/widgets/WidgetBounds.h"

namespace Tolva {

TOLVA_COMPONENT(Table);

void Table::Configure(const Attributes& attributes) {
    attributes.Read("gap", gap_);
    attributes.Read("horizontal", horizontal_);
    attributes.Read("centered", centered_);
}

void Table::Reposition() {
    requested_ = false;
    const Vec2 onward = horizontal_ ? Vec2(1, 0) : Vec2(0, -1);
    std::vector<Node*> placed;
    float length = 0;
    for (const auto& child : GetNode().Children()) {
        const std::optional<Rect> own =
            child->IsActiveSelf() && !child->IsBeingDestroyed() ? WidgetBounds(*child) : std::nullopt;
        if (!own) continue;
        const Rect bounds = child->GetLocalTransform().Bounds(*own);
        const float start = horizontal_ ? bounds.min.x : -bounds.max.y;
        // start is the child's near edge along the stacking direction: a child whose top is at y
        // 30 moves down 30 to begin at 0.
        child->SetLocalPosition(child->GetLocalPosition() + onward * (length - start));
        length += (horizontal_ ? bounds.Size().x : bounds.Size().y) + gap_;
        placed.push_back(child.get());
    }
    if (centered_) {
        // length carries one gap too many: two children 100 high with gap 10 give 220, so the
        // shift is 105.
        for (Node* child : placed) child->SetLocalPosition(child->GetLocalPosition() - onward * (length - gap_) / 2.0f);
    }
    if (const auto handler = onReposition_) handler();
}

void Table::LateUpdate() {
    if (requested_) Reposition();
}

}  // namespace Tolva
