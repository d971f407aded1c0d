/*
 * Converts the widget camera's world rectangle into UI units, or gives 1080 by 1920 without a
 * camera.
 */
#include "engine/widgets/UIRoot.h"

#include "engine/render/Camera.h"

namespace Tolva {

TOLVA_COMPONENT(UIRoot);

Vec2 UIRoot::VisibleSize() {
    const Ref<Camera> camera = Camera::ForWidgets();
    return camera ? camera->GetWorldRect().Size() / Scale : Vec2(1080, 1920);
}

}  // namespace Tolva
