#include "core/util/MaskAccounts.h"

#include <string_view>

namespace Tolva {

std::string MaskAccounts(std::string json) {
    constexpr size_t None = std::string::npos;
    for (const std::string_view key : {R"("accoundStr")", R"("account")", R"("oldAccount")", R"("newAccount")"}) {
        for (size_t at = json.find(key); at != None; at = json.find(key, at + key.size())) {
            const size_t quote = json.find_first_not_of(": \t\r\n", at + key.size());
            if (quote == None || json[quote] != '"') continue;
            json.replace(quote + 1, json.find('"', quote + 1) - quote - 1, "***");
        }
    }
    return json;
}

}  // namespace Tolva
