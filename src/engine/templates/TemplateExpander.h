// Turns a template's XML into a plain tree: includes, parameters, repeats, conditions and styles are all resolved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/templates/Attributes.h"

namespace Tolva {

struct Element {
    std::string tag;
    Attributes attributes;
    std::vector<Element> children;
};

// Both throw, naming the file, when the template or something it includes is malformed.
Element ExpandTemplateText(std::string_view xml, std::string_view name);
// Nothing when there is no such template.
std::optional<Element> ExpandTemplateFile(std::string_view path);

}  // namespace Tolva
