// The ranking files that the resource host serves: Base64 of zlib data of a JSON list.
#include "game/controller/Downloads.h"
#include "net/records/HostRecords.h"
#include "tools/fuzz/FuzzTarget.h"

namespace Tolva {
namespace {

// A first byte that is odd asks for the rest to be packed first, so that the fuzzer also reaches the JSON inside.
std::string FileText(std::string_view bytes) {
    if (!bytes.empty() && (bytes[0] & 1)) return Downloads::CompressString(bytes.substr(1));
    return std::string(bytes.substr(bytes.empty() ? 0 : 1));
}

const FuzzTarget rankings{
    "rankings", [](std::string_view bytes) {
        const std::string text = Downloads::DecompressString(FileText(bytes));
        FuzzTarget::Feed([&](std::string_view) { FromJson<std::vector<RankPlayerMiniData>>(text); }, {});
        FuzzTarget::Feed([&](std::string_view) { FromJson<std::vector<RankGuildMiniData>>(text); }, {});
    }};

}  // namespace
}  // namespace Tolva
