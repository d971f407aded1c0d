// Rewrites the shorthands of docs/art.md (hue, <shine>, tone names, shared gradients and blurs) as plain SVG.
#pragma once

#include <string>

#include <pugixml.hpp>

namespace Tolva {

// `side` is the drawing's shorter side, which outlines and shadows are in proportion to.
void ApplyHouseStyle(pugi::xml_node svg, float side);

// The SVG that defines a shared gradient or filter; empty when `id` names none.
std::string SharedDefinition(const std::string& id);

void SetAttribute(pugi::xml_node node, const char* name, const std::string& value);

}  // namespace Tolva
