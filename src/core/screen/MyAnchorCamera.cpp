/*
 * Works out how many pixels a UI unit takes and writes the camera's projection from that, on every
 * LateUpdate. UpdateCameraMatrix has SelectMode set `resolutionScale` and `scale` first, builds
 * the matrix from `scale`, and then renews the reference resolution if the screen's shape has
 * changed.
 */
#include "core/screen/MyAnchorCamera.h"

#include <cmath>

#include "core/screen/ScreenRatio.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/templates/Attributes.h"
#include "engine/widgets/UIRoot.h"

namespace Tolva {
namespace {

// Narrower than 3:4 keeps the phone width; 3:4 and wider lays the screen out on a broader sheet.
constexpr double BroadFrom = 0.75;
constexpr float PhoneWidth = 1080;
constexpr float BroadWidth = 1440;

}  // namespace

TOLVA_COMPONENT(MyAnchorCamera);

void MyAnchorCamera::Configure(const Attributes& attributes) {
    attributes.Read("Model", Model, {"Auto", "Tall", "Width"});
    attributes.Read("suitableUI_width", suitableUI_width);
    attributes.Read("suitableUI_height", suitableUI_height);
    attributes.Read("isWidgetHierarchy", isWidgetHierarchy);
}

void MyAnchorCamera::Awake() {
    cam = GetComponent<Camera>();
    ScreenRatioVec = {0, 0};
    if (cam) UpdateCameraMatrix();
}

void MyAnchorCamera::SelectMode() {
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    float s = 1;
    switch (Model) {
    case AnchorModel::Auto:
        if (suitableUI_width != 0 && suitableUI_height != 0) {
            // The side that is further from its reference in pixels decides. At 1440 by 2000
            // against 1080 by 1920 the width is off by 360 and the height by 80, so the scale is
            // 1440 / 1080, about 1.33.
            s = std::abs(width - suitableUI_width) > std::abs(height - suitableUI_height) ? width / suitableUI_width
                                                                                          : height / suitableUI_height;
        }
        break;
    case AnchorModel::Tall:
        if (suitableUI_height != 0) s = height / suitableUI_height;
        break;
    case AnchorModel::Width:
        if (suitableUI_width != 0) {
            // The configured width only switches this mode on; its value is replaced. A screen of
            // 1080 by 1920 has the ratio 0.56 and gets 1080, one of 1536 by 2048 has 0.75 and gets
            // 1440.
            suitableUI_width = ScreenRatio::WidthToHeight(2) < BroadFrom ? PhoneWidth : BroadWidth;
            s = width / suitableUI_width;
        }
        break;
    }
    scale = resolutionScale = s;
    if (!isWidgetHierarchy) return;
    if (!UIRootTransform) {
        if (const Ref<UIRoot> root = FindInParents<UIRoot>(GetNode())) UIRootTransform = root->GetNode();
    }
    // Divides out the root's own scale, which would otherwise count a second time. With 1.5 pixels
    // to a unit and a root scaled to 0.5, `scale` becomes 3 while `resolutionScale` stays 1.5.
    if (UIRootTransform) scale *= 1 / UIRootTransform->GetLocalScale().x;
}

void MyAnchorCamera::UpdateCameraMatrix() {
    if (!cam) return;
    SelectMode();
    const auto width = static_cast<float>(Screen::Width());
    const auto height = static_cast<float>(Screen::Height());
    const float near = cam->nearClip;
    const float far = cam->farClip;
    glm::mat4 projection(1);
    // A point at x = width / (2 * scale) lands on 1, the right edge, so one camera unit covers
    // `scale` pixels.
    projection[0][0] = 2 * scale / width;
    projection[1][1] = 2 * scale / height;
    projection[2][2] = -2 / (far - near);
    projection[3][2] = isWidgetHierarchy ? 0.0f : -1.0f;
    cam->SetProjectionMatrix(projection);
    // The stored ratio starts at 0, which matches no real screen, so the first pass chooses a
    // resolution.
    if (!RefreshScreenRatio()) CalcScreenRatio();
}

bool MyAnchorCamera::RefreshScreenRatio() {
    Live2DConfig = ScreenRatio::WidthToHeight(2);
    return ScreenRatio::HeightToWidth(2) == screenRatio_;
}

Vec2 MyAnchorCamera::CalcScreenRatio() {
    screenRatio_ = ScreenRatio::HeightToWidth(2);
    ScreenRatioVec = screenRatio_ >= TallFrom ? TallResolution : SquareResolution;
    return ScreenRatioVec;
}

}  // namespace Tolva
