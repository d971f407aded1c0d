/*
 * Builds display texts by formatting and replacing, picks bracketed symbols out of a text and
 * sizes chat bubbles; nothing is kept between calls.
 */
#include "core/util/Expansion.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace Tolva {
namespace Expansion {

std::string AddInfo(std::string_view str, std::string_view info) {
    return fmt::format("{}\n\n{}", str, info);
}

std::string Assignment(std::string_view str, std::string_view value, std::string_view taget) {
    return Replace(str, taget, value);
}

std::string Assignment(std::string_view str, float value, std::string_view taget) {
    return Replace(str, taget, fmt::to_string(value));
}

std::string Append(std::string_view str, std::string_view value) {
    return fmt::format("{} {}", str, value);
}
std::string Append(std::string_view str, float value) {
    return fmt::format("{} {}", str, value);
}

}  // namespace Expansion

std::vector<std::string> Global::GetSymbolsList(std::string_view content) {
    constexpr std::string_view Open = "［";
    constexpr std::string_view Close = "］";
    std::vector<std::string> symbols;
    for (size_t start = content.find(Open); start != std::string_view::npos; start = content.find(Open)) {
        // The search begins at the opening bracket, so a stray closing one before it is ignored.
        const size_t close = content.find(Close, start);
        // An unclosed bracket ends the search; the symbols found so far are still returned.
        if (close == std::string_view::npos) break;
        // Positions count bytes and the full-width bracket takes several, so its whole size is
        // added rather than 1.
        symbols.emplace_back(content.substr(start, close + Close.size() - start));
        content.remove_prefix(close + Close.size());
    }
    return symbols;
}

std::string Global::CalcAnimationNumber(int num) {
    return num == 1 ? "Jump" : "";
}

Vec2 Global::CalcChatSpriteVec(int StrLenght) {
    constexpr int LongestSingleLine = 30;
    constexpr int CharactersPerLine = 24;
    // A single line only grows in width: length 10 gives 100 by 60, length 30 gives 140 by 60.
    if (StrLenght <= LongestSingleLine) return {2 * StrLenght + 80, 60};
    // The line count is rounded up: 48 characters make 2 lines and a height of 40, 49 make 3 lines
    // and 60.
    return {310, 20 * ((StrLenght + CharactersPerLine - 1) / CharactersPerLine)};
}

}  // namespace Tolva
