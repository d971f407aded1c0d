/*
 * Expands template XML into a tree of elements that holds copies of its text, so no XML node is
 * needed afterwards. ExpandRoot opens a Scope with the template's parameters and hands the root to
 * ExpandElement, which reads attributes, expands children and then, for a tag that is not built
 * in, has ExpandInclude put another template's root in the element's place. That leads back to
 * ExpandRoot, so nesting and depth are both limited. Parsed files, Styles.xml among them, stay in
 * one shared map until shutdown.
 */
#include "engine/templates/TemplateExpander.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/assets/Package.h"
#include "engine/base/Faults.h"
#include "engine/base/Files.h"
#include "engine/base/Shutdown.h"
#include "engine/base/Strings.h"
#include "engine/base/Xml.h"
#include "engine/scene/Node.h"

namespace Tolva {
namespace {

constexpr int MaxNesting = 64;
constexpr int MaxDepth = 256;  // Elements within elements, includes counted; far beyond any real template.
constexpr int MaxRepeats = 1000;

// Null for a file that is absent.
std::map<std::string, std::unique_ptr<pugi::xml_document>, std::less<>> documents;
const ResetAtShutdown reset{[] { documents.clear(); }};

// An absent file is remembered as null and not looked for again; a parse that throws stores
// nothing. The returned node points into the stored document, so entries must not be dropped while
// an expansion runs.
pugi::xml_node RootOf(std::string_view path) {
    auto found = documents.find(path);
    if (found == documents.end()) {
        const std::optional<std::string> text = Files::TryRead(Package::Resource(path, ".xml"));
        auto document =
            text ? std::make_unique<pugi::xml_document>(Xml::Parse(*text, fmt::format("{}.xml", path))) : nullptr;
        found = documents.emplace(path, std::move(document)).first;
    }
    return found->second ? found->second->document_element() : pugi::xml_node();
}

// What "$name" can stand for within one template. An include starts a fresh one, so repeat
// counters and the includer's parameters reach it through attributes alone.
struct Scope {
    std::string file;
    std::map<std::string, std::string, std::less<>> values;
    int nesting = 0;
};

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// With n = 3, "Row$n" gives "Row3", while "${n}px" needs its braces because "$npx" would look up
// "npx". Inserted values are not scanned again, so a "$" inside one stays.
std::string Substitute(std::string_view text, const Scope& scope) {
    std::string result;
    for (size_t mark = text.find('$'); mark != std::string_view::npos; mark = text.find('$')) {
        result += text.substr(0, mark);
        text.remove_prefix(mark + 1);
        const bool braced = text.starts_with('{');
        if (braced) text.remove_prefix(1);
        const std::string_view name(text.begin(), std::ranges::find_if_not(text, IsNameCharacter));
        const auto value = scope.values.find(name);
        Require(value != scope.values.end(), "{}.xml: ${} is not declared in params", scope.file, name);
        result += value->second;
        text.remove_prefix(std::min(text.size(), name.size() + braced));
    }
    return result += text;
}

// A later value replaces the earlier one, but "with" and "list" gather: "Panel" and then "Button"
// gives "Panel Button".
void Merge(Attributes& attributes, std::string_view name, std::string value) {
    const std::string* earlier = name == "with" || name == "list" ? attributes.Find(name) : nullptr;
    attributes.Set(name, earlier ? *earlier + " " + value : std::move(value));
}

void ApplyStyles(Attributes& attributes, std::string_view names, int nesting = 0) {
    Require(nesting < MaxNesting, "Styles.xml: \"{}\" builds on itself", names);
    for (const std::string& name : SplitWords(names)) {
        const pugi::xml_node style = RootOf("Styles").find_child_by_attribute("Style", "name", name.c_str());
        Require(style, "{}: Styles.xml has no style \"{}\"", attributes.origin, name);
        // The styles this one builds on go in first, so that its own attributes win over theirs.
        ApplyStyles(attributes, style.attribute("style").value(), nesting + 1);
        for (const pugi::xml_attribute attribute : style.attributes()) {
            const std::string_view key = attribute.name();
            if (key != "name" && key != "style") Merge(attributes, key, attribute.value());
        }
    }
}

Attributes ReadAttributes(pugi::xml_node xml, const Scope& scope) {
    Attributes attributes;
    attributes.origin = fmt::format("{}.xml, <{} {}>", scope.file, xml.name(), xml.attribute("name").value());
    ApplyStyles(attributes, Substitute(xml.attribute("style").value(), scope));
    for (const pugi::xml_attribute attribute : xml.attributes()) {
        const std::string_view key = attribute.name();
        if (key == "style" || key == "params" || key == "if" || key == "unless") continue;
        Merge(attributes, key, Substitute(attribute.value(), scope));
    }
    return attributes;
}

// A missing attribute lets the element through. Empty, "false" and "0" do not hold; other text
// does. Inside a Repeat, unless="$i" therefore keeps the first round, where i is "0", and drops
// the rest.
bool IsWanted(pugi::xml_node xml, const Scope& scope) {
    const auto holds = [&](const char* attribute, bool otherwise) {
        if (!xml.attribute(attribute)) return otherwise;
        const std::string value = Substitute(xml.attribute(attribute).value(), scope);
        return !value.empty() && value != "false" && value != "0";
    };
    return holds("if", true) && !holds("unless", false);
}

bool IsBuiltIn(std::string_view tag) {
    return tag == "Node" || tag == "Slot" || tag == "Clip" || tag == "Track" || tag == "Event" ||
           ComponentType::Find(tag);
}

// A Slot among the direct children is preferred; otherwise the children are searched in order
// until one of them holds a Slot. The Slot goes away even when the content is empty. Content may
// itself contain a Slot, which then serves the next template outwards.
bool FillSlot(Element& element, std::vector<Element>& content) {
    auto& children = element.children;
    const auto slot = std::ranges::find(children, "Slot", &Element::tag);
    if (slot == children.end()) {
        return std::ranges::any_of(children, [&](Element& child) { return FillSlot(child, content); });
    }
    children.insert(children.erase(slot), std::move_iterator(content.begin()), std::move_iterator(content.end()));
    return true;
}

Element ExpandElement(pugi::xml_node xml, const Scope& scope);

Element ExpandRoot(pugi::xml_node root, std::string_view path, const Attributes& overrides, int nesting) {
    Scope scope{.file = std::string(path), .nesting = nesting};
    for (const std::string& declaration : SplitWords(root.attribute("params").value())) {
        const size_t equals = declaration.find('=');
        const std::string name = declaration.substr(0, equals);
        // With params="size=40 title", an include that gives size="60" yields size 60 and an empty
        // title.
        scope.values[name] = overrides.Get(name, equals == std::string::npos ? "" : declaration.substr(equals + 1));
    }
    Element element = ExpandElement(root, scope);
    // The path "Common/Dialog" gives the name "Dialog". This comes before the overrides so that a
    // name from the includer wins.
    if (!root.attribute("name")) element.attributes.Set("name", std::string(path.substr(path.rfind('/') + 1)));
    for (const Attributes::Entry& entry : overrides.Entries()) {
        if (entry.name == "template" || scope.values.contains(entry.name)) continue;
        Merge(element.attributes, entry.name, entry.value);
    }
    return element;
}

Element ExpandInclude(Element including, const Scope& scope) {
    const std::string& origin = including.attributes.origin;
    const std::string path =
        including.tag == "Include" ? including.attributes.Get<std::string>("template", "") : "Common/" + including.tag;
    Require(Files::IsContained(path), "{}: \"{}\" is not a path inside the package", origin, path);
    const pugi::xml_node root = RootOf(path);
    Require(root, "{}: there is no such component and no template \"{}\"", origin, path);

    Element element = ExpandRoot(root, path, including.attributes, scope.nesting + 1);
    element.attributes.origin = origin;
    std::vector<Element> content;
    // Clips join the template root's own and come after them, so that a clip of the same name
    // replaces the template's when the tree is described.
    for (Element& child : including.children) {
        (child.tag == "Clip" ? element.children : content).push_back(std::move(child));
    }
    if (!FillSlot(element, content)) std::ranges::move(content, std::back_inserter(element.children));
    return element;
}

void ExpandChildren(pugi::xml_node xml, const Scope& scope, std::vector<Element>& children);

// The scope is a copy, so an inner Repeat leaves the outer one's counters alone. "each" is used in
// rotation: "a b" with count 5 gives a, b, a, b, a. A count of zero or less yields nothing.
void ExpandRepeat(pugi::xml_node xml, Scope scope, std::vector<Element>& children) {
    const Attributes attributes = ReadAttributes(xml, scope);
    const std::vector<std::string> each = SplitWords(attributes.Get<std::string>("each", ""));
    const int count = attributes.Get("count", static_cast<int>(each.size()));
    if (count > MaxRepeats) attributes.Reject("count", "smaller");
    for (int i = 0; i < count; ++i) {
        scope.values["i"] = std::to_string(i);
        scope.values["n"] = std::to_string(i + 1);
        if (!each.empty()) scope.values["each"] = each[i % each.size()];
        ExpandChildren(xml, scope, children);
    }
}

void ExpandChildren(pugi::xml_node xml, const Scope& scope, std::vector<Element>& children) {
    for (const pugi::xml_node child : xml.children()) {
        if (child.type() != pugi::node_element || !IsWanted(child, scope)) continue;
        if (std::string_view(child.name()) == "Repeat") {
            ExpandRepeat(child, scope, children);
        } else {
            children.push_back(ExpandElement(child, scope));
        }
    }
}

// The tree is walked by recursion, so its depth is bounded before it can exhaust the stack.
struct Deeper {
    Deeper() { ++depth; }
    ~Deeper() { --depth; }
    static inline thread_local int depth = 0;
};

Element ExpandElement(pugi::xml_node xml, const Scope& scope) {
    const Deeper deeper;
    Require(Deeper::depth <= MaxDepth, "{}.xml: elements are nested too deeply", scope.file);
    // A template that includes itself as a child uses two levels of depth a round, so this limit
    // of 64 is met before the depth limit of 256 and gives the clearer message.
    Require(scope.nesting < MaxNesting, "{}.xml includes itself", scope.file);
    Element element{xml.name(), ReadAttributes(xml, scope)};
    ExpandChildren(xml, scope, element.children);
    if (IsBuiltIn(element.tag)) return element;
    return ExpandInclude(std::move(element), scope);
}

}  // namespace

Element ExpandTemplateText(std::string_view xml, std::string_view name) {
    // The parsed document is a temporary that lives until ExpandRoot has returned, which is long
    // enough because the result holds copies.
    return ExpandRoot(Xml::Parse(xml, name).document_element(), name, {}, 0);
}

std::optional<Element> ExpandTemplateFile(std::string_view path) {
    const pugi::xml_node root = RootOf(path);
    return root ? std::optional(ExpandRoot(root, path, {}, 0)) : std::nullopt;
}

}  // namespace Tolva
