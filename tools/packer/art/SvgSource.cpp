/*
 * Loads an SVG file and replaces its include and repeat elements with copies of what they stand
 * for. Expand walks the tree, Splice puts the copies in place with their {name} placeholders
 * filled, and expands each copy in turn, so the two elements may nest in any mix.
 */
#include "tools/packer/art/SvgSource.h"

#include <algorithm>

#include "engine/base/Faults.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/base/Xml.h"

namespace Tolva {
namespace {

namespace fs = std::filesystem;
using pugi::xml_node;
using Values = std::vector<std::pair<std::string, std::string>>;

// Counts nested includes only; a repeat adds nothing to the depth.
constexpr int DeepestInclude = 16;

std::string Filled(std::string text, const Values& values) {
    if (!Contains(text, "{")) return text;
    // Placeholders without a value stay as they are, which lets an outer repeat leave the names of
    // an inner one for later.
    for (const auto& [name, value] : values) text = Replace(text, "{" + name + "}", value);
    return text;
}

void Fill(xml_node node, const Values& values) {
    // Only plain text and attributes are filled; CDATA sections are left alone.
    if (node.type() == pugi::node_pcdata) node.set_value(Filled(node.value(), values).c_str());
    for (pugi::xml_attribute attribute : node.attributes())
        attribute.set_value(Filled(attribute.value(), values).c_str());
    for (const xml_node child : node.children()) Fill(child, values);
}

fs::path FindIncluded(const fs::path& includer, const std::string& href) {
    // Climbs from the includer's folder, so the nearest match wins. The path is made absolute so
    // that the climb can go beyond a relative path's first folder; the filesystem root itself is
    // not searched.
    for (fs::path folder = fs::absolute(includer).parent_path(); folder.has_relative_path();
         folder = folder.parent_path()) {
        if (Files::Exists(folder / href)) return folder / href;
    }
    Fail("There is no \"{}\" to include", href);
}

// Each attribute is a list, and round i takes the i-th word of each: x="1 2" y="a b" gives {x=1,
// y=a} and {x=2, y=b}.
std::vector<Values> RoundsOf(xml_node repeat) {
    std::vector<Values> rounds(SplitWords(repeat.first_attribute().value()).size());
    for (const pugi::xml_attribute list : repeat.attributes()) {
        const std::vector<std::string> words = SplitWords(list.value());
        Require(words.size() == rounds.size(), "The list \"{}\" of a repeat needs {} words", list.name(),
                rounds.size());
        for (size_t i = 0; i < words.size(); ++i) rounds[i].emplace_back(list.name(), words[i]);
    }
    return rounds;
}

void Expand(xml_node node, const fs::path& file, int depth);

// Puts filled copies of the children of `source` before `place`.
void Splice(xml_node place, xml_node source, const Values& values, const fs::path& file, int depth) {
    for (const xml_node child : source.children()) {
        const xml_node copy = place.parent().insert_copy_before(child, place);
        // Filled before it is expanded, so an include's href or an inner repeat's lists may hold
        // placeholders.
        Fill(copy, values);
        Expand(copy, file, depth);
    }
}

void Expand(xml_node node, const fs::path& file, int depth) {
    const std::string_view tag = node.name();
    if (tag == "include") {
        Require(depth < DeepestInclude, "\"{}\" includes itself", node.attribute("href").value());
        Values values;
        for (const pugi::xml_attribute value : node.attributes()) values.emplace_back(value.name(), value.value());
        const fs::path included = FindIncluded(file, node.attribute("href").value());
        // Only the children of the included root are copied, not the root itself. Passing
        // `included` makes nested includes search from that file's folder.
        Splice(node, Xml::Load(included).document_element(), values, included, depth + 1);
    } else if (tag == "repeat") {
        for (const Values& values : RoundsOf(node)) Splice(node, node, values, file, depth);
    } else {
        // The children are listed first, because expanding one may remove it and add siblings.
        for (const xml_node child : std::vector<xml_node>(node.begin(), node.end())) Expand(child, file, depth);
        return;
    }
    node.parent().remove_child(node);
}

}  // namespace

pugi::xml_document LoadSvgSource(const fs::path& file) {
    pugi::xml_document document = Xml::Load(file);
    Expand(document.document_element(), file, 0);
    return document;
}

bool IsSvgLibrary(const fs::path& relativePath) {
    // A folder counts as well as the file: "_parts/hat.svg" and "ui/_frame.svg" both qualify.
    return std::ranges::any_of(relativePath, [](const fs::path& part) { return part.string().starts_with('_'); });
}

}  // namespace Tolva
