/*
 * Keeps the list of enabled cameras and maps between world and screen for each. OnEnable and
 * OnDisable maintain the list, and the static lookups read it. Every conversion rests on
 * GetWorldToScreen, computed afresh from the node's position and the screen size, so nothing needs
 * updating when either changes.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/render/Screen.h"
#include "engine/templates/Attributes.h"

namespace Tolva {
namespace {

std::vector<Ref<Camera>> enabledCameras;

}  // namespace

TOLVA_COMPONENT(Camera);

std::vector<Ref<Camera>> Camera::All() {
    // Sorts a copy, so the shared list keeps the order of enabling. Cameras of equal order stay in
    // that sequence.
    std::vector<Ref<Camera>> cameras = enabledCameras;
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->order; });
    return cameras;
}

Ref<Camera> Camera::ForWidgets() {
    const auto found = std::ranges::find_if(enabledCameras, [](const Ref<Camera>& camera) { return camera->widgets_; });
    return found == enabledCameras.end() ? nullptr : *found;
}

// Goes by the time of enabling, not by `order`; null when no such camera is enabled.
Ref<Camera> Camera::Main() {
    const auto found =
        std::ranges::find_if(enabledCameras, [](const Ref<Camera>& camera) { return !camera->widgets_; });
    return found == enabledCameras.end() ? nullptr : *found;
}

float Camera::GetAspect() const {
    return Screen::Size().x / Screen::Size().y;
}

Affine Camera::GetWorldToScreen() const {
    const Vec2 half = Screen::Size() * 0.5f;
    // On a screen 1080 pixels high, orthographicSize 5 gives 540 / 5 = 108 pixels per unit on both
    // axes. A projection's scales map to the range -1 to 1, hence the factor of half the screen.
    const Vec2 pixelsPerUnit =
        projection_ ? Vec2((*projection_)[0][0], (*projection_)[1][1]) * half : Vec2(half.y / orthographicSize);
    return Affine::From(half - GetPosition() * pixelsPerUnit, 0, pixelsPerUnit);
}

Rect Camera::GetWorldRect() const {
    return GetWorldToScreen().Inverse().Bounds({{0, 0}, Screen::Size()});
}

void Camera::Configure(const Attributes& attributes) {
    attributes.Read("orthographicSize", orthographicSize);
    attributes.Read("order", order);
    attributes.Read("widgets", widgets_);
    if (attributes.Has("background")) background = attributes.Get("background", Black);
    if (const std::string* names = attributes.Find("layers")) {
        // Named layers replace the mask instead of adding to it; without the attribute it stays as
        // it was.
        cullingMask = 0;
        for (const std::string& name : SplitWords(*names)) cullingMask |= Layers::Mask(Layers::FromName(name));
    }
}

void Camera::OnEnable() {
    enabledCameras.emplace_back(this);
}
void Camera::OnDisable() {
    std::erase(enabledCameras, Ref<Camera>(this));
}

}  // namespace Tolva
