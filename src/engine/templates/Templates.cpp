/*
 * Turns expanded elements into shared, constant descriptions and makes node subtrees from them.
 * Load and Parse run the expander and then Describe, which settles names, percentages, clips and
 * the order of components once for all instances. Instantiate walks a description with Build, and
 * Clone walks a live node with Copy. Both go through MakeSubtree, which wakes the subtree after it
 * is complete and discards it on failure.
 */
#include "engine/templates/Templates.h"

#include <algorithm>
#include <map>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Faults.h"
#include "engine/base/Shutdown.h"
#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Arithmetic.h"
#include "engine/templates/TemplateExpander.h"

namespace Tolva {
namespace {

// Also holds null for a path without a template, so absence is looked up once.
std::map<std::string, Template, std::less<>> loaded;
const ResetAtShutdown reset{loaded};

// What percentages count from when no ancestor has a size.
const Vec2 ReferenceScreen{1080, 1920};

// With a parent of 1080 by 1920, "50%" becomes "540,960": a single value serves both axes, each
// against its own side. Text without a percent sign is left for the later Read.
void ResolvePercentages(Attributes& attributes, std::string_view name, Vec2 whole) {
    const std::string* text = attributes.Find(name);
    if (!text || !Contains(*text, "%")) return;
    const std::vector<std::string> axes = Split(*text, ',');
    const std::optional<float> x = EvaluateArithmetic(axes.front(), whole.x);
    const std::optional<float> y = EvaluateArithmetic(axes.back(), whole.y);
    if (!x || !y) attributes.Reject(name, "two numbers");
    attributes.Set(name, fmt::format("{},{}", *x, *y));
}

void AddComponentType(NodeDescription& description, std::string_view name) {
    const ComponentType* type = ComponentType::Find(name);
    Require(type, "{}: no class is registered as {}; add TOLVA_COMPONENT", description.attributes.origin, name);
    if (std::ranges::count(description.components, type) == 0) description.components.push_back(type);
}

Template Describe(Element element, std::string_view source, Vec2 parentSize) {
    const auto description = std::make_shared<NodeDescription>();
    description->source = source;
    Attributes& attributes = description->attributes = std::move(element.attributes);
    // Build dereferences the name without a test, so an absent or empty one is replaced by the tag
    // here.
    if (attributes.Get<std::string>("name", "").empty()) attributes.Set("name", element.tag);
    ResolvePercentages(attributes, "pos", parentSize);
    ResolvePercentages(attributes, "size", parentSize);
    // Read after its percentages are resolved. A node without a size hands its parent's on, so
    // percentages below it still have something to count from.
    const Vec2 size = attributes.Get("size", parentSize);

    for (Element& child : element.children) {
        if (child.tag == "Clip") {
            auto clip = std::make_shared<const AnimationClip>(AnimationClip::Read(child));
            // The later clip of a name wins, which lets an include replace one of the template's
            // clips.
            std::erase_if(description->clips, [&](const auto& earlier) { return earlier->name == clip->name; });
            description->clips.push_back(std::move(clip));
        } else if (child.tag != "Slot") {
            description->children.push_back(Describe(std::move(child), source, size));
        }
    }

    // The tag comes last so that its Awake finds the others awake.
    if (!description->clips.empty()) AddComponentType(*description, "Animator");
    // AddComponentType skips a type that is already listed, so a type named twice keeps its first
    // place. A Sprite with="Panel Button" gets Panel, Button, Sprite.
    for (const std::string& name : SplitWords(attributes.Get<std::string>("with", ""))) {
        AddComponentType(*description, name);
    }
    if (element.tag != "Node") AddComponentType(*description, element.tag);
    return description;
}

// Configure may attach further components, which are then configured too. What one throws names the template.
void ConfigureComponents(Node& node) {
    const Attributes none;
    const Attributes& attributes = node.description ? node.description->attributes : none;
    // Goes by index and asks for the size each time, because Configure can lengthen the list
    // during the loop.
    for (size_t i = 0; i < node.Components().size(); ++i) {
        try {
            node.Components()[i]->Configure(attributes);
        } catch (const Fault& fault) {
            const std::string_view what = fault.what();
            // A message that already names the template passes unchanged, so that the origin is
            // not put in front twice.
            if (!node.description || Contains(what, node.description->source)) throw;
            Fail("{}: {}", attributes.origin, what);
        }
    }
}

// Fills an existing node and then makes its children below it, parents first. Absent attributes
// get their neutral value, such as scale 1 and alpha 1. Nothing is woken here; that waits until
// the whole subtree stands.
void Build(Node& node, const Template& description) {
    const Attributes& attributes = description->attributes;
    node.description = description;
    node.SetName(*attributes.Find("name"));
    node.SetLocalPosition(attributes.Get("pos", Vec2(0)));
    node.SetLocalScale(attributes.Get("scale", Vec2(1)));
    node.SetRotation(attributes.Get("rotation", 0.0f));
    node.SetZ(attributes.Get("z", 0.0f));
    node.SetDepth(attributes.Get("depth", 0));
    node.SetAlpha(attributes.Get("alpha", 1.0f));
    node.SetActive(attributes.Get("active", true));
    if (const std::string* layer = attributes.Find("layer")) {
        try {
            node.SetLayer(Layers::FromName(*layer));
        } catch (const Fault&) {
            attributes.Reject("layer", "Default, Effects, UI or Ground");
        }
    }

    // All listed components are attached before the first Configure, so each can find its siblings
    // whatever their order.
    for (const ComponentType* type : description->components) node.Attach(type->create());
    ConfigureComponents(node);
    for (const Template& child : description->children) Build(*Node::Create("", node), child);
}

// Components that templates cannot name are left out of the copy.
void Copy(Node& node, const Node& original) {
    node.description = original.description;
    node.SetName(original.GetName());
    node.SetLocalPosition(original.GetLocalPosition());
    node.SetLocalScale(original.GetLocalScale());
    node.SetRotation(original.GetRotation());
    node.SetZ(original.GetZ());
    node.SetDepth(original.GetDepth());
    node.SetAlpha(original.GetAlpha());
    node.SetActive(original.IsActiveSelf());
    node.SetLayer(original.GetLayer());

    std::vector<std::pair<Component*, const Component*>> twins;
    for (const auto& owned : original.Components()) {
        const Component& component = *owned;
        if (const ComponentType* type = ComponentType::Find(typeid(component))) {
            twins.emplace_back(&node.Attach(type->create()), &component);
        }
    }
    // Configure comes first because it applies the template's values, which the original may have
    // changed since; CopyStateFrom then puts the present state over them. In the other order the
    // copy would fall back to the template.
    ConfigureComponents(node);
    for (const auto& [copy, component] : twins) {
        copy->CopyStateFrom(*component);
        copy->SetEnabled(component->IsEnabled());
    }
    for (const auto& child : original.Children()) {
        if (!child->IsBeingDestroyed()) Copy(*Node::Create("", node), *child);
    }
}

// A subtree that cannot be completed leaves nothing behind.
template <class Fill>
Ref<Node> MakeSubtree(NodeRef parent, Fill fill) {
    const Ref<Node> root = Node::Create("", parent);
    try {
        fill(*root);
        // Inside the try, so that an Awake that throws also removes the subtree.
        Scene::Wake(*root);
    } catch (const std::exception&) {
        Scene::Discard(*root);
        throw;
    }
    return root;
}

}  // namespace

Template Templates::Load(std::string_view path) {
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    std::optional<Element> element = ExpandTemplateFile(path);
    // The result is cached for use under different parents, so percentages at the root count from
    // the reference screen and not from an actual parent. If expanding or describing throws,
    // nothing is stored and the next Load tries again.
    Template stored = element ? Describe(std::move(*element), path, ReferenceScreen) : nullptr;
    loaded.emplace(path, stored);
    return stored;
}

Template Templates::Parse(std::string_view xml, std::string_view name) {
    return Describe(ExpandTemplateText(xml, name), name, ReferenceScreen);
}

Ref<Node> Templates::Instantiate(const Template& stored, NodeRef parent) {
    Require(stored, "there is no template to instantiate");
    return MakeSubtree(parent, [&](Node& root) { Build(root, stored); });
}

Ref<Node> Templates::Instantiate(std::string_view path, NodeRef parent) {
    const Template stored = Load(path);
    Require(stored, "there is no template \"{}\"", path);
    return Instantiate(stored, parent);
}

// The marks sit in the shared description, so reads by any of its instances count together.
// Children are included; `stored` must not be null.
std::vector<std::string> Templates::UnusedAttributes(const Template& stored) {
    std::vector<std::string> unused;
    for (const Attributes::Entry& entry : stored->attributes.Entries()) {
        if (!entry.used && entry.name != "list") unused.push_back(stored->attributes.origin + ": " + entry.name);
    }
    for (const Template& child : stored->children)
        std::ranges::move(UnusedAttributes(child), std::back_inserter(unused));
    return unused;
}

Ref<Node> Clone(const Node& original, NodeRef parent) {
    parent.RequireNotStale("the parent of the copy");
    // An empty parent means the original's own. The stale check above has to come before this,
    // while the caller's handle is still the one in hand.
    if (!parent) parent = original.GetParent();
    // Copy walks the original's children while it adds nodes, so a copy placed inside the original
    // would meet itself on that walk.
    Require(!parent || !parent->IsInside(original), "\"{}\" cannot be copied into itself", original.GetName());
    return MakeSubtree(parent, [&](Node& root) { Copy(root, original); });
}

}  // namespace Tolva
