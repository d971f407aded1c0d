// Reads XML documents; a malformed one throws an error that names the file and the line.
#pragma once

#include <filesystem>
#include <string_view>

#include <pugixml.hpp>

namespace Tolva::Xml {

pugi::xml_document Parse(std::string_view text, std::string_view fileName, unsigned options = pugi::parse_default);
pugi::xml_document Load(const std::filesystem::path& file, unsigned options = pugi::parse_default);

// The line, from 1, on which a node of the document parsed from `text` begins.
int LineOf(std::string_view text, pugi::xml_node node);

}  // namespace Tolva::Xml
