// Digests and encodings. Bytes travel as std::string.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tolva::Codec {

// 32 lower-case hexadecimal digits.
std::string Md5(std::string_view bytes);
std::string ToHex(std::string_view bytes);

std::string ToBase64(std::string_view bytes);
// Skips white space; throws on anything else that is not Base64.
std::string FromBase64(std::string_view text);

// RFC 1950. Inflate throws on damaged or cut data, and on more output than `limit` bytes. A level from 1, the
// fastest, to 9, the smallest; -1 is zlib's default. Inflate reads every level.
std::string Deflate(std::string_view bytes, int level = -1);
std::string Inflate(std::string_view bytes, size_t limit = 64 << 20);

}  // namespace Tolva::Codec
