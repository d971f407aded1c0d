/*
 * Loads the forbidden words into one shared list, then checks or masks texts against it. While
 * that list is unset the check refuses every text, but the masking returns its text unchanged.
 */
#include "data/settings/WordFilter.h"

#include <algorithm>

#include "engine/assets/Package.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"
#include "engine/base/Strings.h"

namespace Tolva::Global {

std::optional<std::vector<std::string>> FilterFields;
static const ResetAtShutdown reset{FilterFields};

void InitFilterFields() {
    if (const auto list = Package::LoadText("NGword")) ReadFilterFields(*list);
}

void ReadFilterFields(std::string_view list) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (list.starts_with(ByteOrderMark)) list.remove_prefix(ByteOrderMark.size());
    FilterFields = Split(list, "；");
    for (std::string& word : *FilterFields) {
        // For an entry made only of line breaks the search gives npos, so the whole word is
        // erased; the second erase then works on an empty string, and the entry is dropped below.
        word.erase(0, word.find_first_not_of("\r\n"));
        word.erase(word.find_last_not_of("\r\n") + 1);
    }
    std::erase(*FilterFields, "");  // It would be found in every text.
}

// A list that is loaded but has no words passes every text.
bool FilterFiledsBool(std::string_view text) {
    return FilterFields &&
           std::ranges::none_of(*FilterFields, [&](const std::string& word) { return Contains(text, word); });
}

std::string ReplaceFilterFileds(std::string_view text) {
    std::string cleaned(text);
    if (!FilterFields) return cleaned;
    // Words are masked in list order, each in the result of the one before.
    for (const std::string& word : *FilterFields) cleaned = StringReplaceAll(cleaned, word, "***");
    return cleaned;
}

std::string StringReplaceAll(std::string_view source, std::string_view find, std::string_view replacement) {
    return find.empty() ? "" : Replace(source, find, replacement);
}

int CalcStrLenght(std::string_view text) {
    Log::Info(fmt::format("字符串长度：{}", text.size()));
    return static_cast<int>(text.size());
}

}  // namespace Tolva::Global
