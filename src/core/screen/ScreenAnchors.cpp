/*
 * Places, scales or sizes nodes by the screen's shape and by what MyAnchorCamera has worked out.
 * MyUIAnchor reads its scale and MyTextureAnchor its reference resolution, while MyUIScale and
 * MyMatchUIAnchor only wait until it has been found. MyBgScaleAnchor needs the screen alone.
 * MyUIAnchor sets its position again on every update; the others that change a node remember their
 * last input and leave the node alone until it differs.
 */
#include "core/screen/ScreenAnchors.h"

#include <algorithm>

#include "core/Global.h"
#include "core/screen/MyAnchorCamera.h"
#include "core/screen/ScreenRatio.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/templates/Attributes.h"
#include "engine/widgets/Picture.h"

namespace Tolva {
namespace {

// The height to width of the reference screen, to which MyUIScale compares the real one.
constexpr float ReferenceShape = 0.6f;
constexpr float LargestScale = 1.2f;
constexpr double SmallestScale = 0.75;
// Backgrounds are drawn for 16:9; taller screens need less than the ratio itself.
constexpr double TallBackground = 1.77;
constexpr double TallBackgroundShift = 0.78;
constexpr double BackgroundMargin = 0.01;
// Compared with a squared length, so it stands for a distance of 0.00001 units.
constexpr float SameVector = 1e-10f;

}  // namespace

TOLVA_COMPONENT(MyUIAnchor);
TOLVA_COMPONENT(MyUIScale);
TOLVA_COMPONENT(MyMatchUIAnchor);
TOLVA_COMPONENT(MyBgScaleAnchor);
TOLVA_COMPONENT(MyTextureAnchor);
TOLVA_COMPONENT(MyLive2DAnchor);

Ref<MyAnchorCamera> FindAnchorCamera() {
    return Global::UICamera ? Global::UICamera->GetComponent<MyAnchorCamera>() : nullptr;
}

void CameraAnchor::Start() {
    // Where Awake has not looked for the anchor camera, this call still finds it empty and
    // returns; the node is then set by the first Update after the search below.
    UpdateTransform();
    MyAnchorCamera = FindAnchorCamera();
}

void MyUIAnchor::Configure(const Attributes& attributes) {
    attributes.Read("anchor", anchor,
                    {"Upper", "Lower", "MiddleLeft", "MiddleCenter", "MiddleRight", "TopLeftCorner", "TopRightCorner",
                     "LowerLeftCorner", "LowerRightCorner"});
    attributes.Read("offset", offset);
}

void MyUIAnchor::Awake() {
    MyAnchorCamera = FindAnchorCamera();
    UpdateTransform();
}

void MyUIAnchor::UpdateTransform() {
    if (!MyAnchorCamera || MyAnchorCamera->scale == 0) return;
    anchorScale = MyAnchorCamera->resolutionScale;
    // Half the screen in UI units. At 1080 by 1920 pixels and 1.5 pixels to a unit, w is 360 and h
    // is 640, so TopRightCorner with the offset -10,-20 lands at 350,620.
    const float h = static_cast<float>(Screen::Height()) * 0.5f / anchorScale;
    const float w = static_cast<float>(Screen::Width()) * 0.5f / anchorScale;
    Vec2 at{0, 0};
    switch (anchor) {
    case Anchor::Upper: at = {0, h}; break;
    case Anchor::Lower: at = {0, -h}; break;
    case Anchor::MiddleLeft: at = {-w, 0}; break;
    case Anchor::MiddleCenter: break;
    case Anchor::MiddleRight: at = {w, 0}; break;
    case Anchor::TopLeftCorner: at = {-w, h}; break;
    case Anchor::TopRightCorner: at = {w, h}; break;
    case Anchor::LowerLeftCorner: at = {-w, -h}; break;
    case Anchor::LowerRightCorner: at = {w, -h}; break;
    }
    SetLocalPosition(at + offset);
}

void MyUIScale::UpdateTransform() {
    const double r = ScreenRatio::HeightToWidth(1);
    if (!MyAnchorCamera || r == CurRation) return;
    CurRation = r;
    // A ratio of 1.8 gives 3 and is held to 1.2; 0.6 gives 1; 0.4 gives 0.7 after rounding and is
    // raised to 0.75.
    const double k = std::clamp(RoundHalfEven(r / static_cast<double>(ReferenceShape), 1), SmallestScale,
                                static_cast<double>(LargestScale));
    SetLocalScale(static_cast<float>(k));
}

void MyMatchUIAnchor::Awake() {
    MyAnchorCamera = FindAnchorCamera();
    UpdateTransform();
}

void MyMatchUIAnchor::UpdateTransform() {
    const double r = ScreenRatio::WidthToHeight(1);
    if (!MyAnchorCamera || r == CurRation) return;
    CurRation = r;
    // The ratio only decides when the scale is set again, not how large it is.
    SetLocalScale(BoardScale);
}

void MyBgScaleAnchor::UpdateTransform() {
    const Vec2 size = Screen::Size();
    if (TempVec == size) return;
    TempVec = size;
    const auto r = static_cast<float>(ScreenRatio::HeightToWidth(2));
    // A ratio of 1.5 gives 1.51. A 16:9 screen counts as 1.78, already on the taller side, and
    // gives 1.01; 2.17 gives 1.4.
    const double k = r < TallBackground ? r + BackgroundMargin : r - TallBackgroundShift + BackgroundMargin;
    SetLocalScale(static_cast<float>(k));
}

void MyTextureAnchor::Awake() {
    tex = GetComponent<Picture>();
}

void MyTextureAnchor::UpdateTransform() {
    if (!MyAnchorCamera || MyAnchorCamera->scale == 0) return;
    const Vec2 wanted = MyAnchorCamera->ScreenRatioVec;
    const Vec2 change = wanted - TempVec;
    // Both vectors start at zero, so the picture keeps its own size until MyAnchorCamera has
    // chosen a resolution.
    if (glm::dot(change, change) < SameVector) return;
    TempVec = wanted;
    if (tex) tex->SetSize(glm::trunc(wanted));
}

void MyLive2DAnchor::Start() {
    MyAnchorCamera = FindAnchorCamera();
}

}  // namespace Tolva
