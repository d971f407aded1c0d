/*
 * Packs named assets into a single block of bytes and reads them back. ToBytes puts the signature
 * and a CRC-32 in front of the assets, and FromBytes checks both before a Reader walks through the
 * rest. Neither calls Scramble, so scrambled bytes must go through it again with the same key
 * before they can be read.
 */
#include "engine/assets/Bundle.h"

#include <cstdint>

#include <zlib.h>

#include "engine/base/Faults.h"

// The format: the signature, a checksum of the rest, then a name and a body for each asset, both with their length
// in front. Numbers take four bytes, the highest first.

namespace Tolva {
namespace {

constexpr std::string_view Signature = "TolvaAB1";

uint32_t Checksum(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string NumberBytes(uint32_t number) {
    // The number 258 becomes the bytes 0, 0, 1, 2.
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

struct Reader {
    std::string_view rest;
    std::string_view fileName;

    std::string_view Take(size_t size) {
        Require(size <= rest.size(), "{}: the bundle is cut short", fileName);
        // Moves `rest` past the taken bytes and returns a view of them, so nothing is copied and
        // the input must outlive the view.
        return std::exchange(rest, rest.substr(size)).substr(0, size);
    }

    uint32_t Number() {
        uint32_t number = 0;
        // As plain char, a byte above 127 could be negative and would spoil the higher bits.
        for (const unsigned char byte : Take(sizeof number)) number = number << 8 | byte;
        return number;
    }
};

}  // namespace

Bundle Bundle::FromBytes(std::string_view bytes, std::string_view fileName) {
    Require(bytes.starts_with(Signature), "{}: not a bundle, or scrambled with another key", fileName);
    Reader reader{bytes.substr(Signature.size()), fileName};
    const uint32_t checksum = reader.Number();
    Require(checksum == Checksum(reader.rest), "{}: the bundle is damaged", fileName);

    Bundle bundle;
    while (!reader.rest.empty()) {
        const std::string_view name = reader.Take(reader.Number());
        // The name is taken in a statement of its own because the order in which arguments are
        // evaluated is not fixed.
        bundle.Add(std::string(name), std::string(reader.Take(reader.Number())));
    }
    return bundle;
}

std::string Bundle::ToBytes() const {
    std::string body;
    for (const auto& [name, bytes] : assets_) {
        body.append(NumberBytes(name.size())).append(name).append(NumberBytes(bytes.size())).append(bytes);
    }
    return std::string(Signature) + NumberBytes(Checksum(body)) + body;
}

std::string Bundle::Scramble(std::string bytes, std::string_view key) {
    if (key.empty()) return bytes;
    // Applying the same key twice restores the bytes, so this both scrambles and unscrambles. A
    // short key repeats: with 3 bytes, byte 4 uses key[1].
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
    return bytes;
}

void Bundle::Add(std::string name, std::string bytes) {
    // Adding a name again replaces its earlier bytes.
    assets_.insert_or_assign(std::move(name), std::move(bytes));
}

const std::string* Bundle::Find(std::string_view name) const {
    const auto found = assets_.find(name);
    // Null means that the name is missing; an asset without bytes still gives a pointer.
    return found == assets_.end() ? nullptr : &found->second;
}

std::vector<std::string> Bundle::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : assets_) names.push_back(name);
    return names;
}

}  // namespace Tolva
