// Small operations on texts for display.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace Tolva {
namespace Expansion {

// Appends `info` as a paragraph.
std::string AddInfo(std::string_view str, std::string_view info);
// Puts the value in place of every `taget`.
std::string Assignment(std::string_view str, std::string_view value, std::string_view taget);
std::string Assignment(std::string_view str, float value, std::string_view taget);
// Appends a space and the value.
std::string Append(std::string_view str, std::string_view value);
std::string Append(std::string_view str, float value);

}  // namespace Expansion

namespace Global {

// Every stretch from a full-width "［" to the next "］", brackets included.
std::vector<std::string> GetSymbolsList(std::string_view content);
std::string CalcAnimationNumber(int num);
// The size of a chat bubble for a text of that length.
Vec2 CalcChatSpriteVec(int StrLenght);

}  // namespace Global
}  // namespace Tolva
