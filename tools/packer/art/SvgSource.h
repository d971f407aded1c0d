// Loads an SVG source with its <include> and <repeat> elements written out.
#pragma once

#include <filesystem>

#include <pugixml.hpp>

namespace Tolva {

pugi::xml_document LoadSvgSource(const std::filesystem::path& file);

// Whether a path below content/art holds only parts for other files to include.
bool IsSvgLibrary(const std::filesystem::path& relativePath);

}  // namespace Tolva
