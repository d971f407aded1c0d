// The two switches of a build.
#pragma once

#include <string>

namespace Tolva {

enum class GameMode { Local = 0, Test = 1, FormalTest = 2, FormalPack = 999 };

enum class AppLanguages { CN = 0, EN = 1, JP = 2 };

// The member's name, or the number of a value that has none.
std::string ToString(GameMode mode);
std::string ToString(AppLanguages edition);

}  // namespace Tolva
