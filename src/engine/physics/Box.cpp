/*
 * Keeps a centre and a size, and works out the box anew at each query. Until the box is marked as
 * having its own shape, a widget on the node supplies the rectangle; without a widget the stored
 * values serve.
 */
#include "engine/physics/Box.h"

#include "engine/templates/Attributes.h"
#include "engine/widgets/Widget.h"

namespace Tolva {

void Box::SetSize(Vec2 size) {
    size_ = size;
    ownShape_ = true;
}

void Box::SetCenter(Vec2 center) {
    center_ = center;
}

Rect Box::GetLocalRect() const {
    const Ref<Widget> widget = ownShape_ ? nullptr : GetNode().roles.drawable.As<Widget>();
    return widget ? widget->GetLocalRect() : Rect::FromCenter(center_, size_);
}

void Box::Configure(const Attributes& attributes) {
    attributes.Read("size", size_);
    // Read after "size", so "box" wins where both are given. With size="40,20" and boxCenter="5,0"
    // the box runs from (-15, -10) to (25, 10).
    attributes.Read("box", size_);
    attributes.Read("boxCenter", center_);
    ownShape_ |= attributes.Has("box") || attributes.Has("boxCenter");
    SetEnabled(attributes.Get("boxOn", true));
}

void Box::CopyStateFrom(const Component& original) {
    const auto& box = static_cast<const Box&>(original);
    size_ = box.size_;
    center_ = box.center_;
    ownShape_ = box.ownShape_;
}

}  // namespace Tolva
