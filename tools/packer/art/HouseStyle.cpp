/*
 * Rewrites shorthand attributes and elements in an SVG tree as plain SVG. Expand walks from the
 * top down, passing along a Look of inherited settings, and replaces each element that has a hue
 * with a group of shadow, outline and painted body. The paint it writes refers to gradients and
 * blurs by ids such as "red-lit", which are not defined here in the tree. The caller collects
 * those ids after ApplyHouseStyle and asks SharedDefinition for each.
 */
#include "tools/packer/art/HouseStyle.h"

#include <algorithm>
#include <vector>

#include "engine/base/Faults.h"
#include "tools/packer/art/Hues.h"

namespace Tolva {
namespace {

using pugi::xml_node;

constexpr const char* ShadowColor = "#101a45";
constexpr float OutlineShare = 0.028f;
constexpr float ThinnestOutline = 1.5f;
constexpr float ThickestOutline = 5;

// What an element takes over from those around it.
struct Look {
    float outline = 0;
    float shadow = 0;  // How far it falls.
    float round = 0;
    bool flat = false;
    bool isLine = false;
    float lineWidth = 1;

    // Each setting comes from the node if it has the attribute, and otherwise stays as inherited.
    // Any fill other than "none" ends an inherited line look, but a <line> element is a line
    // whatever its fill.
    Look Within(xml_node node) const {
        Look look = *this;
        look.outline = node.attribute("outline").as_float(outline);
        look.shadow = node.attribute("shadow").as_float(shadow);
        look.round = node.attribute("round").as_float(round);
        look.flat = node.attribute("flat").as_bool(flat);
        look.lineWidth = node.attribute("stroke-width").as_float(lineWidth);
        if (const auto fill = node.attribute("fill")) look.isLine = fill.value() == std::string_view("none");
        if (node.name() == std::string_view("line")) look.isLine = true;
        return look;
    }
};

// Returns a snapshot, so callers can remove children or insert siblings while they loop over it.
std::vector<xml_node> ElementsIn(xml_node parent) {
    std::vector<xml_node> elements;
    for (const xml_node child : parent.children()) {
        if (child.type() == pugi::node_element) elements.push_back(child);
    }
    return elements;
}

bool Is(xml_node node, std::string_view name) {
    return node.name() == name;
}

// A detail brings its own paint, and takes no part in the outline or shadow of the group around it.
bool IsDetail(xml_node node) {
    // A hue of its own outranks the paint test, so such a child is expanded by itself and is not a
    // detail.
    if (node.attribute("hue")) return false;
    // A missing fill counts as "none". A child with neither fill nor stroke is thus part of the
    // body and takes its paint.
    const std::string_view fill = node.attribute("fill").as_string("none");
    return fill != "none" || node.attribute("stroke") || Is(node, "shine") || Is(node, "clipPath") ||
           Is(node, "defs") || Is(node, "mask");
}

// Paints a copy of a shape or group in one colour, grown by its outline.
void Flatten(xml_node node, const Look& look, const std::string& color, bool withOtherHues) {
    // The original keeps the id; a second one in the copy would make references ambiguous.
    node.remove_attribute("id");
    node.remove_attribute("hue");
    SetAttribute(node, "fill", look.isLine ? "none" : color);
    SetAttribute(node, "stroke", color);
    // A stroke lies half outside the edge, hence the doubling. With outline 2.8, a shape of round
    // 3 gets 5.6 + 6 = 11.6, which reaches 5.8 beyond its edge; a line of width 4 gets 5.6 + 4 =
    // 9.6, which shows 2.8 on either side.
    SetAttribute(node, "stroke-width",
                 fmt::to_string(2 * look.outline + (look.isLine ? look.lineWidth : 2 * look.round)));
    for (const xml_node child : ElementsIn(node)) {
        if (IsDetail(child) || (child.attribute("hue") && !withOtherHues)) {
            node.remove_child(child);
        } else {
            Flatten(child, look.Within(child), color, withOtherHues);
        }
    }
}

void PaintBody(xml_node node, const Look& look, const Hue& hue) {
    // A group gets no paint itself. Its children do, except details and those with a hue, which
    // Expand reaches later.
    if (Is(node, "g")) {
        for (const xml_node child : ElementsIn(node)) {
            if (!IsDetail(child) && !child.attribute("hue")) PaintBody(child, look.Within(child), hue);
        }
        return;
    }
    // A level or upright line has no box to spread a gradient over, and takes the colour after it.
    const std::string paint = look.flat ? hue.mid : fmt::format("url(#{}-lit) {}", hue.name, hue.mid);
    if (look.isLine) {
        SetAttribute(node, "stroke", paint);
        return;
    }
    if (!node.attribute("fill")) SetAttribute(node, "fill", paint);
    // A stroke in the same paint as the fill grows the shape by `round`, and the round joins set
    // in ExpandHue soften its corners.
    if (look.round > 0) {
        SetAttribute(node, "stroke", node.attribute("fill").value());
        SetAttribute(node, "stroke-width", fmt::to_string(2 * look.round));
    }
}

// Puts the element into a group, behind it its outline, and behind that its shadow.
void ExpandHue(xml_node node, const Look& look) {
    const std::optional<Hue> hue = FindHue(node.attribute("hue").value());
    if (!hue) Fail("There is no hue \"{}\"; docs/art.md lists them", node.attribute("hue").value());

    // Later siblings are drawn on top, so the order of appending below is shadow, outline, body.
    xml_node whole = node.parent().insert_child_before("g", node);
    SetAttribute(whole, "stroke-linejoin", "round");
    SetAttribute(whole, "stroke-linecap", "round");
    // With the id on the whole group, a reference brings the shadow and outline along. Opacity
    // moves too, so that the layers fade as one picture and don't show through each other. Both
    // must leave the node before it is copied.
    for (const char* name : {"id", "opacity"}) {
        if (!node.attribute(name)) continue;
        whole.append_copy(node.attribute(name));
        node.remove_attribute(name);
    }
    if (look.shadow > 0) {
        xml_node shadow = whole.append_child("g");
        SetAttribute(shadow, "transform", fmt::format("translate(0 {})", look.shadow));
        SetAttribute(shadow, "opacity", ".38");
        // One decimal lets nearly equal blurs share a filter: a shadow of 3.64 gives 2.002 and the
        // id "blur-2.0", from which SharedDefinition reads the deviation back.
        SetAttribute(shadow, "filter", fmt::format("url(#blur-{:.1f})", look.shadow * 0.55f));
        // The shadow includes children of other hues, so the whole casts one shape. The outline
        // below leaves them out, since they draw their own in their own colour.
        Flatten(shadow.append_copy(node), look, ShadowColor, true);
    }
    if (look.outline > 0) Flatten(whole.append_copy(node), look, hue->line, false);
    // Moved only after the copies are made. The handle stays valid, and Expand goes on to walk the
    // children through it.
    whole.append_move(node);
    PaintBody(node, look, *hue);
}

void ExpandShine(xml_node node) {
    node.set_name("ellipse");
    // Turns about the ellipse's own centre, after any transform it already had, by -38 degrees
    // unless "angle" says otherwise.
    SetAttribute(
        node, "transform",
        fmt::format("{} rotate({} {} {})", node.attribute("transform").value(), node.attribute("angle").as_float(-38),
                    node.attribute("cx").as_float(), node.attribute("cy").as_float()));
    SetAttribute(node, "stroke", "none");
    if (!node.attribute("fill")) SetAttribute(node, "fill", "#fff");
    if (!node.attribute("opacity")) SetAttribute(node, "opacity", ".8");
}

// "red.dark" becomes that tone's colour.
void ExpandTones(xml_node node) {
    for (const char* name : {"fill", "stroke", "stop-color", "flood-color", "color"}) {
        const std::string_view value = node.attribute(name).value();
        const size_t dot = value.find('.');
        // Values with a bracket, such as "url(#a.b)", are not tones even if they hold a dot. Any
        // other value with a dot must name a tone or the build of this drawing fails.
        if (dot == value.npos || value.find('(') != value.npos) continue;
        const std::optional<Hue> hue = FindHue(value.substr(0, dot));
        const std::string_view tone = value.substr(dot + 1);
        if (!hue || (tone != "light" && tone != "mid" && tone != "dark" && tone != "line")) {
            Fail("There is no tone \"{}\"; docs/art.md lists them", value);
        }
        SetAttribute(node, name,
                     tone == "light"  ? hue->light
                     : tone == "mid"  ? hue->mid
                     : tone == "dark" ? hue->dark
                                      : hue->line);
    }
}

void Expand(xml_node node, const Look& outer) {
    Look look = outer.Within(node);
    // Tones come before the hue, because PaintBody may copy the fill into a stroke and needs a
    // real colour there.
    ExpandTones(node);
    if (Is(node, "shine")) ExpandShine(node);
    if (node.attribute("hue")) {
        ExpandHue(node, look);
        // Hues nested inside cast no second shadow unless they or a group between set the
        // attribute themselves.
        look.shadow = 0;  // The whole has cast it.
    }
    for (const xml_node child : ElementsIn(node)) Expand(child, look);
}

std::string Stops(const Hue& hue) {
    return fmt::format(
        R"(<stop stop-color="{}"/><stop offset=".5" stop-color="{}"/><stop offset="1" stop-color="{}"/>)", hue.light,
        hue.mid, hue.dark);
}

}  // namespace

// Overwrites an attribute that is already there, since appending a second of the same name would
// make ill-formed XML.
void SetAttribute(xml_node node, const char* name, const std::string& value) {
    (node.attribute(name) ? node.attribute(name) : node.append_attribute(name)).set_value(value.c_str());
}

void ApplyHouseStyle(xml_node svg, float side) {
    // A side of 100 gives an outline of 2.8 and a shadow of 3.64. A side of 40 would give 1.12 and
    // is raised to 1.5, and one of 256 would give 7.168 and is held at 5.
    const float outline = std::clamp(side * OutlineShare, ThinnestOutline, ThickestOutline);
    Expand(svg, {.outline = outline, .shadow = outline * 1.3f});
}

std::string SharedDefinition(const std::string& id) {
    // The last dash separates the family from the kind: "red-lit" is hue red, kind lit.
    const size_t dash = id.rfind('-');
    if (dash == id.npos) return "";
    std::string family = id.substr(0, dash);
    const std::string kind = id.substr(dash + 1);
    if (family == "blur") {
        return fmt::format(R"(<filter id="{}" x="-60%" y="-60%" width="220%" height="220%" )"
                           R"(color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="{}"/></filter>)",
                           id, kind);
    }
    // Undoes the naming of FindHue, which writes 'x' for the '#' of a custom colour. No palette
    // name may start with 'x', or it could not be found here.
    if (family.starts_with('x')) family[0] = '#';
    const std::optional<Hue> hue = FindHue(family);
    if (!hue) return "";
    if (kind == "lit") {
        return fmt::format(R"(<radialGradient id="{}" cx=".35" cy=".24" r=".92">{}</radialGradient>)", id, Stops(*hue));
    }
    // x2="0" turns the gradient from SVG's default left-to-right direction to top-to-bottom;
    // "across" keeps the default.
    if (kind == "down")
        return fmt::format(R"(<linearGradient id="{}" x2="0" y2="1">{}</linearGradient>)", id, Stops(*hue));
    if (kind == "across") return fmt::format(R"(<linearGradient id="{}">{}</linearGradient>)", id, Stops(*hue));
    if (kind == "glow") {
        return fmt::format(
            R"(<radialGradient id="{}"><stop stop-color="{}"/><stop offset=".4" stop-color="{}" )"
            R"(stop-opacity=".55"/><stop offset="1" stop-color="{}" stop-opacity="0"/></radialGradient>)",
            id, hue->light, hue->mid, hue->mid);
    }
    return "";
}

}  // namespace Tolva
