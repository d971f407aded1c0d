/*
 * Parses XML with pugixml and turns byte offsets into line numbers for errors and callers.
 */
#include "engine/base/Xml.h"

#include <algorithm>

#include "engine/base/Faults.h"
#include "engine/base/Files.h"

namespace Tolva::Xml {
namespace {

int LineAt(std::string_view text, ptrdiff_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, std::max<ptrdiff_t>(offset, 0)), '\n'));
}

}  // namespace

pugi::xml_document Parse(std::string_view text, std::string_view fileName, unsigned options) {
    pugi::xml_document document;
    // load_buffer copies the text, so the document may outlive it.
    const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) Fail("{}:{}: {}", fileName, LineAt(text, result.offset), result.description());
    return document;
}

pugi::xml_document Load(const std::filesystem::path& file, unsigned options) {
    return Parse(Files::Read(file), file.string(), options);
}

int LineOf(std::string_view text, pugi::xml_node node) {
    return LineAt(text, node.offset_debug());
}

}  // namespace Tolva::Xml
