// Draws its camera's whole image through a material, such as the grey-out of a locked scene.
#pragma once

#include <optional>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace Tolva {

// Template: beside a Camera; shader="grey".
class ScreenGray final : public Component {
public:
    // None leaves the image as it is.
    void SetMaterial(std::optional<Material> material);

    void Configure(const Attributes& attributes) override;
    void OnEnable() override { SetMaterial(curMaterial); }
    void OnDisable() override;

private:
    std::optional<Material> curMaterial;
};

}  // namespace Tolva
