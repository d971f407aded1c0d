/*
 * Wraps the buffer calls of OpenSSL and zlib so that callers pass and receive strings. Base64 and
 * Deflate size a string for the largest result, have it filled in place and cut it to the true
 * length. Inflate cannot know its size beforehand, so it grows the result chunk by chunk. Library
 * failures are raised through Require.
 */
#include "engine/base/Codec.h"

#include <memory>

#include <openssl/evp.h>
#include <zlib.h>

#include "engine/base/Faults.h"
#include "engine/base/Strings.h"

namespace Tolva::Codec {
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

}  // namespace

std::string Md5(std::string_view bytes) {
    std::string digest(EVP_MD_get_size(EVP_md5()), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr), "MD5 is not available");
    return ToHex(digest);
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    // The unsigned type keeps bytes from 0x80 up from turning negative and printing a minus sign.
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    return text;
}

std::string ToBase64(std::string_view bytes) {
    // Every started group of three bytes takes four digits, so 5 bytes need 8. The extra one is
    // for the terminating zero that EVP_EncodeBlock writes, which the resize removes.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    const std::string digits = Join(SplitWords(text), "");
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    std::string bytes(digits.size(), '\0');
    // The decoder counts padding as zero bytes: "TQ==" gives 3 with a padding of 2, and the resize
    // below leaves 1 byte.
    const int size = EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size()));
    const bool padded = padding <= 2 && digits.ends_with(std::string(padding, '='));
    // The decoder ignores some trailing characters, so the size must account for every digit: four
    // digits for three bytes.
    Require(size >= 0 && static_cast<size_t>(size) * 4 == digits.size() * 3 && padded, "The text is not Base64");
    bytes.resize(size - padding);
    return bytes;
}

std::string Deflate(std::string_view bytes, int level) {
    uLongf size = compressBound(bytes.size());
    std::string packed(size, '\0');
    Require(compress2(Out(packed), &size, In(bytes), bytes.size(), level) == Z_OK, "Compression failed");
    packed.resize(size);
    return packed;
}

std::string Inflate(std::string_view bytes, size_t limit) {
    z_stream stream{.next_in = const_cast<unsigned char*>(In(bytes)), .avail_in = static_cast<uInt>(bytes.size())};
    Require(inflateInit(&stream) == Z_OK, "Decompression could not start");
    // Frees zlib's state on every way out, including a throw from the checks in the loop.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);

    std::string plain;
    std::string chunk(1 << 15, '\0');
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = Out(chunk);
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // Cut input ends here as well: with nothing left to read, inflate reports a buffer error,
        // so the loop cannot spin.
        Require(status == Z_OK || status == Z_STREAM_END, "The compressed data is damaged");
        plain.append(chunk, 0, chunk.size() - stream.avail_out);
        // Checked after each chunk, so the text outgrows the limit by at most 32 KiB before this
        // throws.
        Require(plain.size() <= limit, "The compressed data holds more than {} bytes", limit);
    }
    return plain;
}

}  // namespace Tolva::Codec
