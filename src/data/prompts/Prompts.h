// The tips and boxes that the data rules show the player. Each is logged first, and a window that cannot be made is
// reported as a fault without reaching the rule: what a rule has done or refused never hangs on its window.
#pragma once

#include <string_view>

namespace Tolva::Prompts {

inline constexpr std::string_view TipLine = "提示：";
inline constexpr std::string_view BoxLine = "错误提示框：";

// A floating tip: a text id, or a text as it stands.
void Tip(int textId);
void Tip(std::string_view text);
// The configuration-error box, with its short error text.
void ConfigurationError(std::string_view text);

}  // namespace Tolva::Prompts
