/*
 * Turns marked-up UTF-8 into positioned glyphs in two steps. Parse decodes the characters and
 * gives each the colour of the innermost open mark. Make then picks a face for each paragraph,
 * measures every character and fills lines greedily, breaking at the last allowed place before the
 * wrap width. Faces and advances run parallel to the text by index, so they must be complete
 * before lines are set. Pens start at x 0 on every line; alignment is left to the caller.
 */
#include "engine/widgets/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/widgets/LineBreaking.h"

namespace Tolva {
namespace {

// Of the font size, at the least: M PLUS leaves room enough above and below.
constexpr float LineHeightEm = 1.25f;

// Moves `at` on by at least one byte, so a loop over the text ends. A stray continuation byte or a
// sequence cut off by the end gives U+FFFD and uses one byte. The bytes E3 81 82 have length 3:
// the lead keeps its low four bits, 3, and six bits from each of the others make U+3042.
char32_t DecodeUtf8(std::string_view text, size_t& at) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(i < text.size() ? text[i] : 0); };
    const uint8_t lead = byte(at);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (lead < 0x80 || lead < 0xC0 || at + length > text.size()) {
        ++at;
        return lead < 0x80 ? lead : U'\uFFFD';
    }
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) code = code << 6 | (byte(at + i) & 0x3F);
    at += length;
    return code;
}

std::optional<Color> ParseColor(std::string_view hex) {
    uint32_t value = 0;
    // All six characters must be hex digits: parsing "12G456" stops at the G, short of the end,
    // and is refused.
    if (hex.size() != 6 || std::from_chars(hex.data(), hex.data() + 6, value, 16).ptr != hex.data() + 6) {
        return std::nullopt;
    }
    return Color(value >> 16 & 0xff, value >> 8 & 0xff, value & 0xff, 255) / 255.0f;
}

}  // namespace

std::vector<MarkedCharacter> TextLayout::Parse(std::string_view utf8, bool markup) {
    std::vector<MarkedCharacter> parsed;
    std::vector<Color> colors;
    for (size_t at = 0; at < utf8.size();) {
        if (markup && utf8[at] == '[') {
            if (utf8.substr(at, 3) == "[-]") {
                // Closing a mark brings back the colour around it; a closing mark with none open
                // is taken out without effect.
                if (!colors.empty()) colors.pop_back();
                at += 3;
                continue;
            }
            // A full mark is eight bytes, with its bracket at index 7. If the six between are no
            // colour, the "[" falls through and is kept as ordinary text.
            if (utf8.size() > at + 7 && utf8[at + 7] == ']') {
                if (const auto color = ParseColor(utf8.substr(at + 1, 6))) {
                    colors.push_back(*color);
                    at += 8;
                    continue;
                }
            }
        }
        const char32_t character = DecodeUtf8(utf8, at);
        // Dropped so that "\r\n" counts as one line end.
        if (character == '\r') continue;
        parsed.push_back({character, colors.empty() ? std::nullopt : std::optional(colors.back())});
    }
    return parsed;
}

TextLayout TextLayout::Make(const std::vector<MarkedCharacter>& text, const TextStyle& style, float wrapWidth) {
    TextLayout layout;
    const float size = style.fontSize;
    const float ascent = Fonts::Ascent(), descent = Fonts::Descent();
    const float lineBox = size * std::max(LineHeightEm, ascent + descent);
    layout.lineHeight = lineBox + style.spacing.y;
    // Centres the font's box in the line box. At size 40, with ascent 0.9 and descent 0.2, the
    // line box is 50 and the baseline lies at 3 + 36 = 39. Line spacing is left out, so it falls
    // below the line.
    layout.ascent = (lineBox - size * (ascent + descent)) / 2 + size * ascent;

    // Each paragraph is set in one face, so that a fallback never shows beside M PLUS within a line.
    std::vector<Fonts::Face> faces(text.size(), style.face);
    for (size_t from = 0; from < text.size();) {
        size_t to = from;
        std::u32string paragraph;
        while (to < text.size() && text[to].character != '\n') paragraph.push_back(text[to++].character);
        const Fonts::Face face = Fonts::ForLine(paragraph, style.face);
        std::fill(faces.begin() + static_cast<ptrdiff_t>(from), faces.begin() + static_cast<ptrdiff_t>(to), face);
        from = to + 1;
    }
    std::vector<float> advances;
    advances.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t character = text[i].character;
        advances.push_back(Fonts::Advance(character, faces[i]) * size);
        // Searched first, so that a character is listed once however often it occurs.
        if (Fonts::Lacks(character, faces[i]) && layout.lacking.find(character) == std::u32string::npos) {
            layout.lacking.push_back(character);
        }
    }

    const size_t n = text.size();
    const auto chr = [&](size_t i) { return text[i].character; };
    const auto emitLine = [&](size_t from, size_t to) {
        const int line = static_cast<int>(layout.lineWidths.size());
        float x = 0, width = 0;
        for (size_t i = from; i < to; ++i) {
            layout.glyphs.push_back(
                {chr(i), {x, line * layout.lineHeight + layout.ascent}, text[i].color, line, faces[i]});
            // The width ends at the last character that is no space, without the spacing after it,
            // so trailing spaces do not push aligned text aside.
            if (!LineBreaking::IsSpace(chr(i))) width = x + advances[i];
            x += advances[i] + style.spacing.x;
        }
        layout.lineWidths.push_back(width);
    };

    size_t start = 0;
    bool more = n > 0;
    while (more) {
        // Reached only when another line is due, so a text that fits maxLines exactly is not
        // marked as cut.
        if (style.maxLines > 0 && std::ssize(layout.lineWidths) == style.maxLines) {
            layout.cut = true;
            break;
        }
        // The line holds [start, end) and the following one begins at next; they differ where a
        // line end is skipped.
        size_t end = n, next = n;
        size_t lastBreak = 0;
        bool newline = false;
        float x = 0;
        for (size_t i = start; i < n; ++i) {
            if (chr(i) == '\n') {
                end = i;
                next = i + 1;
                newline = true;
                break;
            }
            // Noted before the width test, so a break just before the character that overflows
            // still counts.
            if (i > start && LineBreaking::CanBreakBetween(chr(i - 1), chr(i))) lastBreak = i;
            // With width 100 and advances of 30, the fourth character would reach 120, so three
            // fit. A line's first character is exempt, or a width below one character would never
            // move on. Spaces may hang over the edge.
            if (wrapWidth > 0 && i > start && !LineBreaking::IsSpace(chr(i)) && x + advances[i] > wrapWidth) {
                if (lastBreak > start) {
                    end = next = lastBreak;
                } else {
                    // No place to break: cut the word, but never leave closing punctuation at a line's start.
                    end = i;
                    while (end - 1 > start && LineBreaking::IsNoStart(chr(end))) --end;
                    next = end;
                }
                break;
            }
            x += advances[i] + style.spacing.x;
        }
        emitLine(start, end);
        // A wrapped line takes its spaces with it.
        if (!newline) {
            while (next < n && chr(next) == ' ') ++next;
        }
        start = next;
        // A text that ends in a line end gets one more, empty line: "a\n" makes two.
        more = start < n || newline;
    }

    const int lines = static_cast<int>(layout.lineWidths.size());
    float widest = 0;
    for (const float width : layout.lineWidths) widest = std::max(widest, width);
    // Spacing lies only between lines: three lines of height 60 with spacing 10 are 170 high.
    layout.size = {widest, lines == 0 ? 0 : lines * layout.lineHeight - style.spacing.y};
    return layout;
}

}  // namespace Tolva
