// How the answer that confirms an account transfer is read and logged.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Json.h"

namespace Tolva::Super {

// The answer of "/confirm_inheritance".
struct GetInheritanceResponseData {
    int state = 0;  // 1: refused, with `errorStr`.
    std::string errorStr;
    std::string oldAccount;
    std::string newAccount;
    int userID = 0;
    std::string url;
    JSON_FIELDS(state, errorStr, oldAccount, newAccount, userID, url)
};

// Empty for a body that is no such answer, or that grants a transfer without naming both accounts.
std::optional<GetInheritanceResponseData> ReadConfirmation(std::string_view body);
// The line that the log keeps of an answer: the account strings, which are the player's credentials, masked.
std::string LoggedConfirmation(std::string_view body);

}  // namespace Tolva::Super
