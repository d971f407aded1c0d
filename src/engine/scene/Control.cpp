/*
 * Finds the nodes that a component's control members stand for. Enrol binds a control at once or
 * queues it on its owner, depending on whether the owner is awake. Resolve and ResolveList then
 * search the owner's subtree, guided by the attributes of the template elements, and ThrowMissing
 * reports what was not found.
 */
#include "engine/scene/Control.h"

#include <algorithm>

#include "engine/base/Faults.h"
#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"
#include "engine/templates/Templates.h"

namespace Tolva {
namespace {

const std::string* AttributeOf(const Node& node, std::string_view name) {
    return node.description ? node.description->attributes.Find(name) : nullptr;
}

void CollectListMembers(Node& node, std::string_view list, std::vector<Node*>& members) {
    if (const std::string* lists = AttributeOf(node, "list")) {
        // Compares whole words, so a node can belong to several lists. It goes in before its
        // children, which gives template order.
        if (std::ranges::count(SplitWords(*lists), list) > 0) members.push_back(&node);
    }
    for (const auto& child : node.Children()) CollectListMembers(*child, list, members);
}

}  // namespace

void ControlBinding::Enrol(Component& owner) {
    if (owner.awake_) {
        Bind(owner);
    } else {
        owner.unboundControls_.push_back(this);
    }
}

Node* ControlBinding::Resolve(const Component& owner, std::string_view name, ComponentTest test) {
    const Node& root = owner.GetNode();
    // The alias is read before the slash test, so it may itself be a path.
    if (const std::string* alias = AttributeOf(root, name)) name = *alias;
    // A path ignores `test` and never yields the owner's own node. A plain name passes over nodes
    // that lack the component and searches on.
    if (name.find('/') != std::string_view::npos) return root.Find(name).Get();
    return root.FindNearest([&](const Node& node) {
        return (name.empty() || node.GetName() == name) && (!test || node.FindComponent(test));
    });
}

std::vector<Node*> ControlBinding::ResolveList(const Component& owner, std::string_view name) {
    std::vector<Node*> members;
    CollectListMembers(owner.GetNode(), name, members);
    return members;
}

void ControlBinding::ThrowMissing(const Component& owner, std::string_view name, const std::type_info& type) {
    const Node& node = owner.GetNode();
    Fail("template {} lacks the control \"{}\" ({}) that {} needs",
         node.description ? node.description->source : node.GetPath(), name, TypeName(type), TypeName(typeid(owner)));
}

}  // namespace Tolva
