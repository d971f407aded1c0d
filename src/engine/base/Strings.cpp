/*
 * Splits, joins, parses and converts text without consulting the locale. Whatever has to judge
 * whole characters decodes to code points first and encodes the result again, so malformed bytes
 * come back as U+FFFD. Splitting and searching work on the bytes directly. Number parsing runs
 * through TryParse, which gives nothing on bad input, and OrFail turns that into an error for the
 * Parse forms.
 */
#include "engine/base/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <utf8proc.h>

#include "engine/base/Faults.h"

namespace Tolva {
namespace {

constexpr std::string_view AsciiSpace = " \t\r\n\v\f";
constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsSpace(char32_t c) {
    // Tab to carriage return are control characters in Unicode, not separators, so they need a
    // test of their own.
    return (c >= '\t' && c <= '\r') || CategoryOf(c) == UnicodeCategory::Separator;
}

int Utf16Units(char32_t c) {
    // Code points above U+FFFF take a surrogate pair in UTF-16.
    return c > 0xFFFF ? 2 : 1;
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    const size_t first = text.find_first_not_of(AsciiSpace);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(AsciiSpace) - first + 1);
    // from_chars accepts a minus but no plus, so one plus is taken off here. "+5" gives 5; "+-5"
    // keeps its plus and is rejected, and so is "++5", which still has one left.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // A number too large for the type sets the error. Leftover text is caught by the end pointer:
    // "12px" stops after the 2 and is refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

template <class Number>
Number OrFail(std::optional<Number> number, std::string_view text, std::string_view kind) {
    if (!number) Fail("\"{}\" is not {}", text, kind);
    return *number;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    // An empty separator would be found at 0 again and again without shortening the text, and the
    // loop would not end.
    Require(!separator.empty(), "Split needs a separator");
    std::vector<std::string> pieces;
    for (size_t at; (at = text.find(separator)) != text.npos; text.remove_prefix(at + separator.size())) {
        pieces.emplace_back(text.substr(0, at));
    }
    // What follows the last separator is a piece too, even when empty: "a," gives "a" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(AsciiSpace); start != text.npos;) {
        const size_t end = text.find_first_of(AsciiSpace, start);
        // For a last word with no space after it, end is npos; substr then stops at the end of the
        // text, and the next search finds nothing, which ends the loop.
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(AsciiSpace, end);
    }
    return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string Join(const std::vector<int>& numbers, std::string_view separator) {
    return fmt::format("{}", fmt::join(numbers, separator));
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Matches are taken from the left without overlap, and inserted text is not searched again:
    // "aaa" with "aa" replaced by "b" gives "ba". An empty `from` is refused by Split.
    return Join(Split(text, from), to);
}

std::string Trim(std::string_view text) {
    const std::u32string all = DecodeUtf8(text);
    std::u32string_view rest = all;
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsSpace(rest.back())) rest.remove_suffix(1);
    return EncodeUtf8(rest);
}

std::string ToLower(std::string_view text) {
    std::u32string lower = DecodeUtf8(text);
    // Maps one code point to one code point, so letters whose lower case needs several are not
    // expanded.
    for (char32_t& c : lower) c = utf8proc_tolower(c);
    return EncodeUtf8(lower);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<int64_t> TryParseLong(std::string_view text) {
    return TryParse<int64_t>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    const auto number = TryParse<float>(text);
    // from_chars also reads "inf" and "nan", which are refused here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

int ParseInt(std::string_view text) {
    return OrFail(TryParseInt(text), text, "an integer");
}

int64_t ParseLong(std::string_view text) {
    return OrFail(TryParseLong(text), text, "an integer");
}

float ParseFloat(std::string_view text) {
    return OrFail(TryParseFloat(text), text, "a number");
}

std::vector<int> ParseInts(std::string_view text, char separator) {
    std::vector<int> numbers;
    // Split would give one empty piece, which ParseInt rejects. An empty piece within a list, as
    // in "1,,2", does fail.
    if (text.empty()) return numbers;
    for (const std::string& piece : Split(text, separator)) numbers.push_back(ParseInt(piece));
    return numbers;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    // A code point takes at least one byte, so the byte count is enough room.
    codePoints.reserve(text.size());
    while (!text.empty()) {
        utf8proc_int32_t c = 0;
        const auto used = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(), &c);
        codePoints += used > 0 ? static_cast<char32_t>(c) : ReplacementCharacter;
        // On an error `used` is negative; skipping one byte keeps the loop moving and lets
        // decoding resume at the next one.
        text.remove_prefix(std::max<utf8proc_ssize_t>(used, 1));
    }
    return codePoints;
}

std::string EncodeUtf8(char32_t codePoint) {
    utf8proc_uint8_t bytes[4];
    // Surrogates and values above U+10FFFF have no UTF-8 form. A valid code point fits the four
    // bytes.
    const char32_t valid = utf8proc_codepoint_valid(codePoint) ? codePoint : ReplacementCharacter;
    return std::string(bytes, bytes + utf8proc_encode_char(valid, bytes));
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (char32_t c : codePoints) text += EncodeUtf8(c);
    return text;
}

int Utf16Length(std::string_view text) {
    int units = 0;
    for (char32_t c : DecodeUtf8(text)) units += Utf16Units(c);
    return units;
}

std::string Utf16Cut(std::string_view text, int units) {
    std::string start;
    for (char32_t c : DecodeUtf8(text)) {
        units -= Utf16Units(c);
        // Stops at the first character that does not fit, even if a later one would. With 2 units,
        // "a" leaves 1, and an emoji after it needs 2, so only "a" is kept.
        if (units < 0) break;
        start += EncodeUtf8(c);
    }
    return start;
}

UnicodeCategory CategoryOf(char32_t codePoint) {
    // The library numbers its categories group by group, in this order.
    const utf8proc_category_t category = utf8proc_category(codePoint);
    // Has to be tested first: its number is the lowest, so the comparison below would call it a
    // letter.
    if (category == UTF8PROC_CATEGORY_CN) return UnicodeCategory::Unassigned;
    if (category <= UTF8PROC_CATEGORY_LO) return UnicodeCategory::Letter;
    // Each test relies on the ones above having taken the lower groups.
    if (category <= UTF8PROC_CATEGORY_ME) return UnicodeCategory::Mark;
    if (category <= UTF8PROC_CATEGORY_NO) return UnicodeCategory::Number;
    if (category <= UTF8PROC_CATEGORY_PO) return UnicodeCategory::Punctuation;
    if (category <= UTF8PROC_CATEGORY_SO) return UnicodeCategory::Symbol;
    if (category <= UTF8PROC_CATEGORY_ZP) return UnicodeCategory::Separator;
    if (category == UTF8PROC_CATEGORY_CC) return UnicodeCategory::Control;
    if (category == UTF8PROC_CATEGORY_CF) return UnicodeCategory::Format;
    return category == UTF8PROC_CATEGORY_CS ? UnicodeCategory::Surrogate : UnicodeCategory::PrivateUse;
}

}  // namespace Tolva
