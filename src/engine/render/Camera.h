// An orthographic view of some layers. Only its node's position counts, not its scale or rotation.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace Tolva {

// Template: orthographicSize, order, layers="UI Default", background="#RRGGBB", widgets="true".
class Camera final : public Component {
public:
    // The enabled cameras, in drawing order.
    static std::vector<Ref<Camera>> All();
    // The camera through which widgets get the pointer, and the first other one.
    static Ref<Camera> ForWidgets();
    static Ref<Camera> Main();

    // Replaces the projection that orthographicSize gives. Only the x and y scales matter in a flat game.
    void SetProjectionMatrix(const glm::mat4& projection) { projection_ = projection; }
    float GetAspect() const;

    Affine GetWorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 world) const { return GetWorldToScreen().Point(world); }
    Vec2 ScreenToWorldPoint(Vec2 screen) const { return GetWorldToScreen().Inverse().Point(screen); }
    Rect GetWorldRect() const;
    bool Sees(int layer) const { return (cullingMask & Layers::Mask(layer)) != 0; }

    float orthographicSize = 5;  // Half the visible height, in world units.
    float nearClip = -10;
    float farClip = 10;
    int order = 0;
    uint32_t cullingMask = ~uint32_t{0};
    // Without one, the camera draws over what the cameras before it drew.
    std::optional<Color> background;
    // Drawn over the camera's whole image.
    std::optional<Material> filter;

    void Configure(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<glm::mat4> projection_;
    bool widgets_ = false;
};

}  // namespace Tolva
