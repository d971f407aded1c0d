// The window factories, and small services over nodes, layers and cameras.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/base/TypeName.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"

namespace Tolva {

class Camera;
class Texture;

namespace SceneUtils {

// The stored template "Prefabs/UI/" + name or "Prefabs/Scene/" + name; null when it is absent or unreadable.
Template UIResources(std::string_view name);
Template SceneResources(std::string_view name);
Ref<Node> Instantiate(const Template& stored);

enum class WindowStack { Skip, Record };
Ref<Node> CreateWindowNode(const std::string& className, WindowStack stack);

// Makes the window from the template named after its class. Empty when there is no such template.
template <class T>
Ref<T> NEW() {
    const Ref<Node> node = CreateWindowNode(TypeName(typeid(T)), WindowStack::Skip);
    return node ? node->GetComponent<T>() : nullptr;
}

// The same, also recorded in the back-key window stack.
template <class T>
Ref<T> NEWNEW() {
    const Ref<Node> node = CreateWindowNode(TypeName(typeid(T)), WindowStack::Record);
    return node ? node->GetComponent<T>() : nullptr;
}

// The child takes the parent's layer; without `keepLocal` it is put at the parent's origin, unrotated and unscaled.
void AddChild(NodeRef parent, NodeRef child, bool keepLocal);
void DestoryAllChild(NodeRef parent);
// Leaves children on the effects layer, and what is below them, alone.
void ReplaceLayerInChildren(NodeRef root, int layer);

template <class T>
std::vector<Ref<T>> FindActive() {
    return Scene::Root().GetComponentsInChildren<T>();
}

// The first camera on `layer` that sees a layer of `layerMask`; an empty name matches any.
Ref<Camera> FindCameraForLayer(int layer, uint32_t layerMask, std::string_view name, bool activeOnly);
// Both give a world point of the widget layer.
Vec2 MousePosToUIPos(Vec2 screen);
Vec2 ScenePosToUIPos(Vec2 world);
// Whether a widget has been pressed before and the pointer is over one now.
bool UIorScene();

// A new node that shows the whole picture, with its pivot at the centre or at the middle of the bottom edge.
Ref<Node> Texture2DToSprite(std::shared_ptr<Texture> picture);
Ref<Node> Texture2DToSpriteLowerCenter(std::shared_ptr<Texture> picture);

std::string MakeVerificationCode();

}  // namespace SceneUtils
}  // namespace Tolva
