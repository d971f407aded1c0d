#include "core/util/MaskAccounts.h"

#include <string_view>

namespace Tolva {
namespace {

// Where the JSON string that opens at `quote` ends: at its closing quote, past every escaped character; the end of
// the text when the string is cut off.
size_t StringEnd(const std::string& json, size_t quote) {
    for (size_t at = quote + 1; at < json.size(); ++at) {
        if (json[at] == '\\') {
            ++at;
        } else if (json[at] == '"') {
            return at;
        }
    }
    return json.size();
}

}  // namespace

std::string MaskAccounts(std::string json) {
    constexpr size_t None = std::string::npos;
    for (const std::string_view key : {R"("accoundStr")", R"("account")", R"("oldAccount")", R"("newAccount")"}) {
        for (size_t at = json.find(key); at != None; at = json.find(key, at + key.size())) {
            const size_t quote = json.find_first_not_of(": \t\r\n", at + key.size());
            if (quote == None || json[quote] != '"') continue;
            json.replace(quote + 1, StringEnd(json, quote) - quote - 1, "***");
        }
    }
    return json;
}

}  // namespace Tolva
