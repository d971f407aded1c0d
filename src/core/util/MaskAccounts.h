// An account string is all it takes to act as its player, so it is kept out of the log.
#pragma once

#include <string>

namespace Tolva {

// The JSON text with the values of "accoundStr", "account", "oldAccount" and "newAccount" replaced by "***".
std::string MaskAccounts(std::string json);

}  // namespace Tolva
