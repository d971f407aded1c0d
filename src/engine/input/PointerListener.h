// What the components beside a Collider implement to hear the pointer.
#pragma once

#include "engine/base/Math.h"

namespace Tolva {

class PointerListener {
public:
    // The release goes to whatever took the press.
    virtual void OnPress(bool /*isDown*/) {}
    // After the release, unless the pointer was dragged off the collider or scrolled a list.
    virtual void OnClick() {}
    virtual void OnDragStart() {}
    // In world units.
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
    // A drag has reached this collider, wherever it began.
    virtual void OnDragOver() {}
    virtual void OnHover(bool /*isOver*/) {}
    // True keeps drags from the scroll view around it.
    virtual bool KeepsDrags() const { return false; }

protected:
    ~PointerListener() = default;
};

}  // namespace Tolva
