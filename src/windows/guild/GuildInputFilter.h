// What the guild's text fields keep of what is typed: no character outside the basic plane, no private-use or
// unassigned character, none of U+2702 to U+27B0.
#pragma once

#include <string>
#include <string_view>

namespace Tolva {

std::string FilterGuildText(std::string_view text, bool removeSpaces);

// The level a guild may require: a typed or stepped value kept between 21 and the player's own level.
struct GuildNeedLevel {
    static constexpr int Lowest = 21;
    static constexpr int Step = 10;

    // Empty or unreadable text is the lowest level.
    static int FromText(std::string_view text, int playerLevel);
    // One tap of an arrow.
    static int Tap(int value, int step, int playerLevel);
    // One repeat of a held arrow.
    static int Hold(int value, int step, int playerLevel);
};

}  // namespace Tolva
