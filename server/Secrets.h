// Unguessable values and password hashes.
#pragma once

#include <string>

namespace Tolva::Secrets {

// 32 hexadecimal digits.
std::string NewToken();
// Nine digits.
int NewCode();

// Takes a while, by design: the server does it without holding up other requests.
std::string HashPassword(const std::string& password, const std::string& salt);
// In a time that tells nothing of where they differ.
bool SameHash(const std::string& tried, const std::string& hash);

}  // namespace Tolva::Secrets
