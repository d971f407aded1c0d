/*
 * Draws tokens and codes from OpenSSL's random generator and derives password hashes with PBKDF2
 * over SHA-256. Tokens and hashes leave as hexadecimal text, and SameHash compares two such texts.
 */
#include "server/Secrets.h"

#include <cstdint>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/base/Codec.h"
#include "engine/base/Faults.h"

namespace Tolva::Secrets {
namespace {

constexpr int TokenBytes = 16;
constexpr int HashBytes = 32;
// Both this and HashBytes shape the result, so after a change to either, a password no longer
// matches a hash stored before.
constexpr int HashRounds = 100'000;
constexpr int LowestCode = 100'000'000;
constexpr int CodeCount = 900'000'000;

void FillRandomly(void* bytes, int count) {
    Require(RAND_bytes(static_cast<unsigned char*>(bytes), count) == 1, "the system has no random numbers to give");
}

}  // namespace

std::string NewToken() {
    std::string bytes(TokenBytes, '\0');
    FillRandomly(bytes.data(), TokenBytes);
    return Codec::ToHex(bytes);
}

int NewCode() {
    uint64_t number = 0;
    FillRandomly(&number, sizeof number);
    // The remainder lies between 0 and 899,999,999, so the code lies between 100,000,000 and
    // 999,999,999: it has no leading zero and fits an int.
    return LowestCode + static_cast<int>(number % CodeCount);
}

std::string HashPassword(const std::string& password, const std::string& salt) {
    std::string hash(HashBytes, '\0');
    const int done =
        PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          HashRounds, EVP_sha256(), HashBytes, reinterpret_cast<unsigned char*>(hash.data()));
    Require(done, "a password could not be hashed");
    return Codec::ToHex(hash);
}

bool SameHash(const std::string& tried, const std::string& hash) {
    // The sizes are compared first because CRYPTO_memcmp reads hash.size() bytes from both, which
    // would run past the end of a shorter `tried`.
    return tried.size() == hash.size() && CRYPTO_memcmp(tried.data(), hash.data(), hash.size()) == 0;
}

}  // namespace Tolva::Secrets
