/*
 * Keeps an optional material and puts it in the camera's filter when it is set or the component is
 * enabled. Disabling clears only the filter, so enabling again brings the stored material back.
 */
#include "core/screen/ScreenGray.h"

#include "engine/render/Camera.h"
#include "engine/templates/Attributes.h"

namespace Tolva {

TOLVA_COMPONENT(ScreenGray);

void ScreenGray::Configure(const Attributes& attributes) {
    if (const std::string* shader = attributes.Find("shader")) curMaterial = Material{.shader = *shader};
}

void ScreenGray::SetMaterial(std::optional<Material> material) {
    curMaterial = std::move(material);
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->filter = curMaterial;
}

void ScreenGray::OnDisable() {
    if (const Ref<Camera> camera = GetComponent<Camera>()) camera->filter.reset();
}

}  // namespace Tolva
