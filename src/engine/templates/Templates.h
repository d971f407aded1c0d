// Stored subtrees: loading them by resource path and making nodes from them. docs/templates.md has the format.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/templates/Attributes.h"

namespace Tolva {

struct AnimationClip;

struct NodeDescription {
    std::string source;  // The template's resource path.
    std::vector<const ComponentType*> components;
    Attributes attributes;
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    std::vector<std::shared_ptr<const NodeDescription>> children;
};

using Template = std::shared_ptr<const NodeDescription>;

namespace Templates {

// Null when there is no such template; throws, naming the file, when it is malformed.
Template Load(std::string_view path);
// From text, as out of a bundle. `name` stands for its path.
Template Parse(std::string_view xml, std::string_view name);

// Every control is bound and every Awake has run when these return.
Ref<Node> Instantiate(const Template& stored, NodeRef parent = {});
// Throws when there is no such template.
Ref<Node> Instantiate(std::string_view path, NodeRef parent = {});

// The attributes that no component has read, as "file, element: name"; for finding misspellings after Instantiate.
std::vector<std::string> UnusedAttributes(const Template& stored);

}  // namespace Templates

// Copies a subtree as it looks now, as the last child of `parent` or else of the original's parent. The copy's
// controls are bound inside the copy and its Awake hooks run; handlers, routines and tweens are not copied.
Ref<Node> Clone(const Node& original, NodeRef parent = {});

template <class T>
    requires std::derived_from<T, Component>
Ref<T> Clone(const Ref<T>& original, NodeRef parent = {}) {
    return Clone(original->GetNode(), parent)->template GetComponent<T>();
}

inline Ref<Node> Clone(const Ref<Node>& original, NodeRef parent = {}) {
    return Clone(*original, parent);
}

}  // namespace Tolva
