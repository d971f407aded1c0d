/*
 * Turns the text of a template's attributes into typed values. Each Read leaves its target as it
 * was when the attribute is absent, so callers can put the default there first. Text that does not
 * fit goes to Reject, which throws with the origin, name and value. Numbers may be formulas, as
 * they pass through EvaluateArithmetic.
 */
#include "engine/templates/Attributes.h"

#include <algorithm>
#include <charconv>

#include <fmt/ranges.h>

#include "engine/base/Faults.h"
#include "engine/templates/Arithmetic.h"

namespace Tolva {
namespace {

std::optional<Vec4> ParseColor(std::string_view digits) {
    uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Comparing with `end` refuses text that stops being hexadecimal partway, such as "12345G".
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        return {};
    // Without alpha digits the colour is opaque: FF8000 becomes FF8000FF, which gives about (1,
    // 0.5, 0, 1).
    if (digits.size() == 6) rgba = rgba << 8 | 0xFF;
    return Vec4(rgba >> 24, rgba >> 16 & 0xFF, rgba >> 8 & 0xFF, rgba & 0xFF) / 255.0f;
}

}  // namespace

std::optional<Vec4> ParseVector(std::string_view text) {
    if (text.starts_with('#')) return ParseColor(text.substr(1));
    Vec4 vector(0);
    for (int i = 0; i < 4; ++i) {
        const size_t comma = text.find(',');
        const std::optional<float> number = EvaluateArithmetic(text.substr(0, comma));
        if (!number) return {};
        vector[i] = *number;
        // A number alone is spread by Vec4's constructor, while "1,2" gives (1, 2, 0, 0).
        if (comma == std::string_view::npos) return i == 0 ? Vec4(*number) : vector;
        text.remove_prefix(comma + 1);
    }
    // Reached when a comma follows the fourth number, so a fifth part is refused.
    return {};
}

const std::string* Attributes::Find(std::string_view name) const {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    if (entry == entries_.end()) return nullptr;
    // Notes that the attribute was asked for, even though the method is const.
    entry->used = true;
    return &entry->value;
}

void Attributes::Set(std::string_view name, std::string value) {
    const auto entry = std::ranges::find(entries_, name, &Entry::name);
    if (entry == entries_.end()) {
        entries_.push_back({std::string(name), std::move(value)});
    } else {
        entry->value = std::move(value);
    }
}

void Attributes::Reject(std::string_view name, std::string_view expected) const {
    const std::string* value = Find(name);
    Fail("{}: {}=\"{}\" should be {}", origin, name, value ? *value : "", expected);
}

void Attributes::Read(std::string_view name, std::string& value) const {
    if (const std::string* text = Find(name)) value = *text;
}

void Attributes::Read(std::string_view name, bool& value) const {
    // The true words stand at odd places: "1" is at index 3, and 3 % 2 is 1.
    if (Has(name)) value = IndexOf(name, {"false", "true", "0", "1"}) % 2 == 1;
}

void Attributes::Read(std::string_view name, int& value) const {
    constexpr float Largest = 1 << 24;  // Beyond this a float misses whole numbers.
    const std::string* text = Find(name);
    if (!text) return;
    const char* end = text->data() + text->size();
    // Plain integers are read exactly, also beyond what a float can hold. Other text is evaluated
    // and rounded, so "7/2" gives 4.
    if (const auto parsed = std::from_chars(text->data(), end, value); parsed.ptr == end && parsed.ec == std::errc())
        return;
    const std::optional<float> number = EvaluateArithmetic(*text);
    if (!number || std::abs(*number) > Largest) Reject(name, "a whole number");
    value = static_cast<int>(std::lround(*number));
}

void Attributes::Read(std::string_view name, float& value) const {
    const std::string* text = Find(name);
    if (!text) return;
    const std::optional<float> number = EvaluateArithmetic(*text);
    if (!number) Reject(name, "a number");
    value = *number;
}

void Attributes::Read(std::string_view name, Vec2& value) const {
    // Starting from the current value keeps it when the attribute is absent; third and fourth
    // numbers are dropped.
    Vec4 vector(value, 0, 0);
    Read(name, vector);
    value = Vec2(vector);
}

void Attributes::Read(std::string_view name, Vec4& value) const {
    const std::string* text = Find(name);
    if (!text) return;
    const std::optional<Vec4> vector = ParseVector(*text);
    if (!vector) Reject(name, "numbers separated by commas, or a colour");
    value = *vector;
}

int Attributes::IndexOf(std::string_view name, std::initializer_list<std::string_view> names) const {
    // The attribute must exist, since Find's result is dereferenced unchecked; the bool Read asks
    // Has first.
    const auto found = std::ranges::find(names, *Find(name));
    if (found == names.end()) Reject(name, fmt::format("one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

}  // namespace Tolva
