// The readable part of an HTML page: its blocks of text in order, each with the first link it holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tolva {

struct HtmlBlock {
    enum class Kind { Title, Heading, Paragraph, Item };

    Kind kind = Kind::Paragraph;
    std::string text;  // Runs of white space are one space; none at either end.
    std::string link;  // The href of the first link in the block, as written.
};

struct HtmlPage {
    std::string title;
    std::vector<HtmlBlock> blocks;

    // Never throws: what cannot be read is left out.
    static HtmlPage Parse(std::string_view html);
};

// The address that `link` names when found on the page at `base`.
std::string ResolveLink(std::string_view base, std::string_view link);

}  // namespace Tolva
