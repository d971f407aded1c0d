/*
 * Cleans typed guild text and holds a guild's required level in range. Nothing here keeps state:
 * the windows' change handlers and the level stepper pass in the current value and store what
 * comes back.
 */
#include "windows/guild/GuildInputFilter.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace Tolva {

std::string FilterGuildText(std::string_view text, bool removeSpaces) {
    std::u32string kept;
    for (const char32_t c : DecodeUtf8(text)) {
        const UnicodeCategory category = CategoryOf(c);
        if (c > 0xFFFF || category == UnicodeCategory::Surrogate || category == UnicodeCategory::PrivateUse ||
            category == UnicodeCategory::Unassigned || (c >= 0x2702 && c <= 0x27B0) || (removeSpaces && c == U' ')) {
            continue;
        }
        kept += c;
    }
    return EncodeUtf8(kept);
}

int GuildNeedLevel::FromText(std::string_view text, int playerLevel) {
    const int value = TryParseInt(text).value_or(Lowest);
    if (value <= Lowest - 1) return Lowest;
    // Lowest wins over a player below it: at level 15, "30" gives 21. At level 50, "49" stays 49
    // and "80" gives 50.
    return value >= playerLevel ? std::max(playerLevel, Lowest) : value;
}

int GuildNeedLevel::Tap(int value, int step, int playerLevel) {
    if (step < 0) return std::max(value + step, Lowest);
    return std::max(std::min(value + step, playerLevel), Lowest);
}

int GuildNeedLevel::Hold(int value, int step, int playerLevel) {
    const int next = value + step;
    // From 35 a held step of -10 gives 25, and the next, at 15, stops at 21.
    if (next < Lowest + 1) return Lowest;
    return next >= playerLevel ? std::max(playerLevel, Lowest) : next;
}

}  // namespace Tolva
