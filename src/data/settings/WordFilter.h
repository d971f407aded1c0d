// The forbidden-word filter for the names and texts that players type.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva::Global {

extern std::optional<std::vector<std::string>> FilterFields;
void InitFilterFields();
// The words of a list separated by "；". A byte order mark, line breaks around words and empty entries are dropped.
void ReadFilterFields(std::string_view list);

// Whether the text is free of forbidden words. No text is while the list is not loaded.
bool FilterFiledsBool(std::string_view text);
// The text with "***" for each forbidden word.
std::string ReplaceFilterFileds(std::string_view text);

// Empty when there is nothing to find.
std::string StringReplaceAll(std::string_view source, std::string_view find, std::string_view replacement);
// In bytes.
int CalcStrLenght(std::string_view text);

}  // namespace Tolva::Global
