/*
 * Loads templates and makes window nodes from them, and offers helpers for node trees, cameras and
 * pictures. Window creation goes from the class name to a template, then to a node, which is put
 * on the window stack if asked. Points pass between the scene and the widgets by way of screen
 * pixels.
 */
#include "core/ui/SceneUtils.h"

#include <ranges>

#include "core/ui/WindowStack.h"
#include "engine/base/Faults.h"
#include "engine/base/Random.h"
#include "engine/input/WidgetInput.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Picture.h"

namespace Tolva::SceneUtils {
namespace {

Template LoadReporting(const std::string& path) {
    Template stored;
    // A missing template is reported only when the load ran through and gave nothing; a load that
    // threw has already been dealt with by the guard.
    if (Faults::Guard([&] { stored = Templates::Load(path); }) && !stored) Faults::ReportMissing("template", path);
    return stored;
}

Ref<Node> ShowPicture(std::shared_ptr<Texture> texture, Pivot pivot) {
    // The name is read here, before the next line moves the texture away.
    const Ref<Picture> picture = Node::Create(texture->GetName())->AddComponent<Picture>();
    picture->SetTexture(std::move(texture));
    picture->SetPivot(pivot);
    picture->MakePixelPerfect();
    return picture->GetNode();
}

}  // namespace

Template UIResources(std::string_view name) {
    return LoadReporting(fmt::format("Prefabs/UI/{}", name));
}
Template SceneResources(std::string_view name) {
    return LoadReporting(fmt::format("Prefabs/Scene/{}", name));
}
Ref<Node> Instantiate(const Template& stored) {
    return Templates::Instantiate(stored);
}

Ref<Node> CreateWindowNode(const std::string& className, WindowStack stack) {
    const Template stored = UIResources(className);
    // Nothing is recorded for a missing template, so the window stack gets no empty entry.
    if (!stored) return {};
    const Ref<Node> node = Instantiate(stored);
    if (stack == WindowStack::Record) Global::AddWindow(className, node);
    return node;
}

void AddChild(NodeRef parent, NodeRef child, bool keepLocal) {
    if (!parent || !child) return;
    child->SetParent(parent);
    child->SetLayer(parent->GetLayer());
    // Parent and layer are set in both modes; only the transform depends on the flag.
    if (keepLocal) return;
    child->SetLocalPosition({0, 0});
    child->SetRotation(0);
    child->SetLocalScale(1);
}

void DestoryAllChild(NodeRef parent) {
    if (!parent) return;
    // Going from last to first, a removal would not shift the children still to be visited.
    for (const auto& child : parent->Children() | std::views::reverse) child->Destroy();
}

void ReplaceLayerInChildren(NodeRef root, int layer) {
    if (!root) return;
    root->SetLayer(layer);
    for (const auto& child : root->Children()) {
        // The test is made on children only: the root takes the layer even if it was on the
        // effects layer itself.
        if (child->GetLayer() != Layers::Effects) ReplaceLayerInChildren(*child, layer);
    }
}

Ref<Camera> FindCameraForLayer(int layer, uint32_t layerMask, std::string_view name, bool activeOnly) {
    for (const Ref<Camera>& camera : FindActive<Camera>()) {
        const Node& node = camera->GetNode();
        if ((!name.empty() && node.GetName() != name) || (activeOnly && !camera->IsActiveAndEnabled())) continue;
        // One shared bit is enough: a culling mask of 0110 and a layer mask of 0100 match. The
        // camera's own node must also be on the layer.
        if ((camera->cullingMask & layerMask) != 0 && node.GetLayer() == layer) return camera;
    }
    return {};
}

Vec2 MousePosToUIPos(Vec2 screen) {
    return Camera::ForWidgets()->ScreenToWorldPoint(screen);
}
Vec2 ScenePosToUIPos(Vec2 world) {
    // The main camera turns the scene point into pixels, and the widget camera turns those into
    // its own world point.
    return MousePosToUIPos(Camera::Main()->WorldToScreenPoint(world));
}
bool UIorScene() {
    return WidgetInput::GetSelected() && WidgetInput::IsPointerOverWidget();
}

Ref<Node> Texture2DToSprite(std::shared_ptr<Texture> picture) {
    return ShowPicture(std::move(picture), Pivot::Center);
}

Ref<Node> Texture2DToSpriteLowerCenter(std::shared_ptr<Texture> picture) {
    return ShowPicture(std::move(picture), Pivot::Bottom);
}

std::string MakeVerificationCode() {
    // I, L, O, 0 and 1, which are easily mistaken for one another, do not occur, nor do V and W.
    constexpr std::string_view Alphabet = "ABCDEFGHJKMNPQRSTUXYZ23456789";
    // The four blanks only set the length; the loop overwrites each of them.
    std::string code(4, ' ');
    for (char& letter : code) letter = Alphabet[Random::Game().Range(1, Alphabet.size())];
    return code;
}

}  // namespace Tolva::SceneUtils
