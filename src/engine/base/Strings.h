// Text helpers. Text is UTF-8 throughout, and nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tolva {

// Keeps empty pieces: "a,,b" gives three and "" gives one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
// The runs of characters between white space.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Join(const std::vector<int>& numbers, std::string_view separator);
// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// Removes white space, the ideographic space included, at both ends.
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string_view WithoutByteOrderMark(std::string_view text);

// Strict: an optional sign and digits, with nothing but white space around them. The Parse forms throw.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
// "1,2,3". An empty text is an empty list.
std::vector<int> ParseInts(std::string_view text, char separator = ',');

// A malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(char32_t codePoint);
std::string EncodeUtf8(std::u32string_view codePoints);

int Utf16Length(std::string_view text);
// The longest start of the text that takes at most `units` UTF-16 units; a character is never halved.
std::string Utf16Cut(std::string_view text, int units);

enum class UnicodeCategory {
    Letter,
    Mark,
    Number,
    Punctuation,
    Symbol,
    Separator,
    Control,
    Format,
    Surrogate,
    PrivateUse,
    Unassigned
};

UnicodeCategory CategoryOf(char32_t codePoint);

}  // namespace Tolva
