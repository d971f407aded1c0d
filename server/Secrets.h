// Unguessable values and password hashes.
#pragma once

#include <string>

namespace Tolva::Secrets {

// 32 hexadecimal digits.
std::string NewToken();
// Nine digits.
int NewCode();

std::string HashPassword(const std::string& password, const std::string& salt);
bool IsPassword(const std::string& password, const std::string& salt, const std::string& hash);

}  // namespace Tolva::Secrets
