// An upright box in its node's space: the shape of colliders and triggers.
#pragma once

#include "engine/scene/Node.h"

namespace Tolva {

// Template: box="w,h" (default: the element's size), boxCenter="x,y", boxOn="false". SetEnabled switches it.
class Box : public Component {
public:
    Vec2 GetSize() const { return size_; }
    void SetSize(Vec2 size);
    Vec2 GetCenter() const { return center_; }
    void SetCenter(Vec2 center);

    // A box given no size of its own covers the widget on its node.
    Rect GetLocalRect() const;
    Rect GetWorldRect() const { return GetNode().GetWorldTransform().Bounds(GetLocalRect()); }

    void Configure(const Attributes& attributes) override;
    void CopyStateFrom(const Component& original) override;

private:
    Vec2 size_{0, 0};
    Vec2 center_{0, 0};
    bool ownShape_ = false;
};

}  // namespace Tolva
