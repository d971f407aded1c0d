// Maps the reference space of UI units onto the real screen, every frame, and says which scale and which reference
// resolution it chose, for the anchors to follow.
#pragma once

#include "engine/scene/Node.h"

namespace Tolva {

class Camera;

enum class AnchorModel { Auto = 0, Tall = 1, Width = 2 };

// Template, beside a Camera: Model="Width" suitableUI_width="1080" suitableUI_height="1920" isWidgetHierarchy="true".
class MyAnchorCamera final : public Component {
public:
    // Reference resolutions by the screen's shape: tall phones, and everything squarer.
    static constexpr Vec2 TallResolution{1080, 1920};
    static constexpr Vec2 SquareResolution{900, 1440};
    static constexpr double TallFrom = 1.66;

    AnchorModel Model = AnchorModel::Auto;
    float resolutionScale = 1;  // Pixels for each UI unit.
    float scale = 1;            // The same, for the camera's own units.
    float suitableUI_width = 0;
    float suitableUI_height = 0;
    bool isWidgetHierarchy = false;
    Vec2 ScreenRatioVec{0, 0};
    double Live2DConfig = 0;  // Width to height, to 2 places.

    double GetScreenRatio() const { return screenRatio_; }
    void SetScreenRatio(double ratio) { screenRatio_ = ratio; }

    void SelectMode();
    void UpdateCameraMatrix();
    // Whether the reference resolution still fits the screen's shape.
    bool RefreshScreenRatio();
    Vec2 CalcScreenRatio();

    void Configure(const Attributes& attributes) override;
    void Awake() override;
    void LateUpdate() override { UpdateCameraMatrix(); }

private:
    Ref<Camera> cam;
    Ref<Node> UIRootTransform;
    double screenRatio_ = 0;
};

// The component of that kind on the node or on its nearest ancestor that has one.
template <class T>
Ref<T> FindInParents(NodeRef node) {
    for (Ref<Node> at = node; at; at = at->GetParent()) {
        if (const Ref<T> found = at->GetComponent<T>()) return found;
    }
    return {};
}

}  // namespace Tolva
