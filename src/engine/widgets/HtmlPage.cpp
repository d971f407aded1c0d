/*
 * Parses HTML with Gumbo and flattens the tree into a list of text blocks. Walk goes depth first
 * and gathers text and the first link in one running block, which Close trims, stores if it has
 * text and then resets. Elements that count as blocks close the running one before and after
 * themselves, while inline ones just add to it. ResolveLink stands apart and works on strings
 * alone.
 */
#include "engine/widgets/HtmlPage.h"

#include <gumbo.h>

namespace Tolva {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r' || c == '\f';
}

// Appends text with its white space collapsed into the running block.
void AppendText(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (!IsSpace(c)) {
            // Looking at the end of `out` rather than at this text alone collapses white space
            // across nodes too: "a " followed by " b" gives "a b". Leading white space is dropped
            // because `out` is still empty.
            out += c;
        } else if (!out.empty() && out.back() != ' ') {
            out += ' ';
        }
    }
}

std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::optional<HtmlBlock::Kind> BlockKind(GumboTag tag) {
    switch (tag) {
    case GUMBO_TAG_H1: return HtmlBlock::Kind::Title;
    case GUMBO_TAG_H2:
    case GUMBO_TAG_H3:
    case GUMBO_TAG_H4: return HtmlBlock::Kind::Heading;
    case GUMBO_TAG_LI: return HtmlBlock::Kind::Item;
    case GUMBO_TAG_P:
    case GUMBO_TAG_DIV:
    case GUMBO_TAG_BLOCKQUOTE:
    case GUMBO_TAG_PRE:
    case GUMBO_TAG_TD:
    case GUMBO_TAG_DT:
    case GUMBO_TAG_DD: return HtmlBlock::Kind::Paragraph;
    // Tags without a kind, such as span or ul, open no block, so their text joins whatever block
    // is running.
    default: return std::nullopt;
    }
}

class Walker {
public:
    HtmlPage page;

    void Walk(const GumboNode& node) {
        // White space nodes count as text, or the words of two neighbouring inline elements would
        // run together.
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE || node.type == GUMBO_NODE_CDATA) {
            AppendText(current_.text, node.v.text.text);
            return;
        }
        if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) return;
        const GumboElement& element = node.v.element;
        switch (element.tag) {
        case GUMBO_TAG_SCRIPT:
        case GUMBO_TAG_STYLE:
        // Nothing below these three tags is walked, so scripts and styles never reach the blocks;
        // ReadTitle acts on the head alone.
        case GUMBO_TAG_HEAD: return ReadTitle(node);
        case GUMBO_TAG_BR: current_.text += ' '; return;
        case GUMBO_TAG_A:
            if (const GumboAttribute* href = gumbo_get_attribute(&element.attributes, "href");
                href && current_.link.empty())
                current_.link = href->value;
            break;
        default: break;
        }
        const std::optional<HtmlBlock::Kind> kind = BlockKind(element.tag);
        if (kind) {
            // Ends the text before this element. A nested block thus splits its parent, and the
            // parent's text after it goes on as a Paragraph, the default kind.
            Close();
            current_.kind = *kind;
        }
        for (unsigned i = 0; i < element.children.length; ++i)
            Walk(*static_cast<const GumboNode*>(element.children.data[i]));
        if (kind) Close();
    }

    // Text outside any block still reads as a paragraph.
    void Close() {
        current_.text = Trimmed(std::move(current_.text));
        if (!current_.text.empty()) page.blocks.push_back(std::move(current_));
        current_ = {};
    }

private:
    void ReadTitle(const GumboNode& node) {
        if (node.v.element.tag != GUMBO_TAG_HEAD) return;
        const GumboVector& children = node.v.element.children;
        for (unsigned i = 0; i < children.length; ++i) {
            const auto& child = *static_cast<const GumboNode*>(children.data[i]);
            if (child.type != GUMBO_NODE_ELEMENT || child.v.element.tag != GUMBO_TAG_TITLE) continue;
            std::string title;
            const GumboVector& words = child.v.element.children;
            for (unsigned j = 0; j < words.length; ++j) {
                const auto& word = *static_cast<const GumboNode*>(words.data[j]);
                if (word.type == GUMBO_NODE_TEXT) AppendText(title, word.v.text.text);
            }
            page.title = Trimmed(std::move(title));
        }
    }

    HtmlBlock current_;
};

}  // namespace

HtmlPage HtmlPage::Parse(std::string_view html) {
    GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, html.data(), html.size());
    Walker walker;
    walker.Walk(*output->root);
    walker.Close();
    // The tree must outlive the walk, since the nodes point into it; the page holds its own copies
    // of the strings and stays valid afterwards.
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return std::move(walker.page);
}

std::string ResolveLink(std::string_view base, std::string_view link) {
    if (link.find("://") != std::string_view::npos) return std::string(link);
    const size_t scheme = base.find("://");
    const size_t hostEnd = scheme == std::string_view::npos ? 0 : base.find('/', scheme + 3);
    // Without a scheme the origin is empty; with a scheme but no slash after the host it is the
    // whole base.
    const std::string_view origin = hostEnd == std::string_view::npos ? base : base.substr(0, hostEnd);
    if (link.starts_with('/')) return std::string(origin) + std::string(link);
    // The query goes first so that a slash inside it is not taken for a folder: "/a/b?x=/c" with
    // the link "d" gives "/a/d".
    std::string_view folder = base.substr(0, base.find_first_of("?#"));
    const size_t slash = folder.rfind('/');
    // A last slash inside the origin belongs to "://", so the page has no folder and the link
    // hangs on the origin.
    folder = slash == std::string_view::npos || slash < origin.size() ? origin : folder.substr(0, slash);
    return std::string(folder) + "/" + std::string(link);
}

}  // namespace Tolva
