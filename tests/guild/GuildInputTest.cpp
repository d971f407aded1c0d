// The rules of the guild forms' fields: what typing keeps, and the level a guild may require.
#include <gmock/gmock.h>

#include "windows/guild/GuildInputFilter.h"

namespace Tolva {
namespace {

// Checks the text filter and the level rules of the guild forms as plain functions, with no game
// or server running. The filter takes a text and whether to drop spaces; the level functions take
// a value or a typed text with the player's level, and keep the result within the permitted range.
TEST(GuildInputTest, FieldsDropSpacesOnlyWhereAskedAndCharactersOutsideTheBasicPlane) {
    EXPECT_EQ(FilterGuildText("a b", true), "ab");
    EXPECT_EQ(FilterGuildText("a b", false), "a b");
    EXPECT_EQ(FilterGuildText("Tide🙂Crew", true), "TideCrew");
    EXPECT_EQ(FilterGuildText("x\u2705y\uE000z", true), "xyz") << "dingbats and private use";
    EXPECT_EQ(FilterGuildText("ギルド", true), "ギルド");
}

TEST(GuildInputTest, TheRequiredLevelStaysBetweenTwentyOneAndThePlayersLevel) {
    constexpr int Player = 35;
    int value = GuildNeedLevel::Lowest;
    std::vector<int> right, left;
    for (int i = 0; i < 3; ++i) right.push_back(value = GuildNeedLevel::Tap(value, 10, Player));
    for (int i = 0; i < 3; ++i) left.push_back(value = GuildNeedLevel::Tap(value, -10, Player));
    // To the right, 21 gives 31, then 41 is cut to 35 and stays there. To the left, 35 gives 25,
    // then 15 is raised to 21.
    EXPECT_EQ(right, (std::vector<int>{31, 35, 35}));
    EXPECT_EQ(left, (std::vector<int>{25, 21, 21}));

    struct Typed {
        std::string text;
        int player;
        int level;
    };
    // Text without a number counts as the lowest level, and the player's level caps the rest: 30
    // typed at level 21 gives 21.
    const Typed typed[] = {{"5", 35, 21},   {"99", 35, 35}, {"", 35, 21},
                           {"abc", 35, 21}, {"30", 35, 30}, {"30", 21, 21}};
    for (const Typed& t : typed) EXPECT_EQ(GuildNeedLevel::FromText(t.text, t.player), t.level) << t.text;

    EXPECT_EQ(GuildNeedLevel::Hold(31, -10, Player), 21);
    EXPECT_EQ(GuildNeedLevel::Hold(31, 10, Player), 35);
    EXPECT_EQ(GuildNeedLevel::Tap(21, 10, 21), 21) << "a player of level 21 can only ask for 21";
}

}  // namespace
}  // namespace Tolva
