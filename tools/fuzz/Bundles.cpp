// Bundles as the game opens them from the package folder or a download.
#include <zlib.h>

#include "engine/assets/Bundle.h"
#include "tools/fuzz/FuzzTarget.h"

namespace Tolva {
namespace {

std::string NumberBytes(uint32_t number) {
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

// A first byte that is odd asks for the rest to be taken as the body of a bundle, with its head and checksum put in
// front: random bytes would seldom pass the checksum, and the fuzzer should reach the asset table behind it.
std::string BundleBytes(std::string_view bytes) {
    if (bytes.empty() || !(bytes[0] & 1)) return std::string(bytes.substr(bytes.empty() ? 0 : 1));
    const std::string_view body = bytes.substr(1);
    const auto checksum = crc32_z(0, reinterpret_cast<const unsigned char*>(body.data()), body.size());
    return "TolvaAB1" + NumberBytes(static_cast<uint32_t>(checksum)) + std::string(body);
}

const FuzzTarget bundles{"bundles", [](std::string_view bytes) {
                             const Bundle bundle = Bundle::FromBytes(BundleBytes(bytes), "fuzz.bundle");
                             for (const std::string& name : bundle.Names()) {
                                 FuzzTarget::Expect(bundle.Find(name) != nullptr, "a listed asset can be found");
                             }
                             // What reads back must write out and read again the same.
                             const Bundle again = Bundle::FromBytes(bundle.ToBytes(), "again.bundle");
                             FuzzTarget::Expect(again.Names() == bundle.Names(),
                                                "a bundle keeps its names on the way round");
                         }};

}  // namespace
}  // namespace Tolva
