// Reads what the story's levels put on their boards, from the level bundle of the running game.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Tolva {

constexpr int StoryLevels = 1;  // The level type of the story.

// The item ids in the under, main and over layers of every board of a story level; nothing when the story has no
// such level.
std::optional<std::set<int>> StoryLevelItems(int level);
// Each board of a story level, as its level file gives it; nothing when the story has no such level.
std::optional<std::vector<std::string>> StoryLevelBoards(int level);

}  // namespace Tolva
