/*
 * Turns the mode, the edition and the two optional address overrides into the addresses kept in
 * Global. Both checks come before the first write, so a refused choice changes nothing. The server
 * address is settled first, because the host name and, without an override, the resource address
 * are derived from it.
 */
#include "app/Endpoints.h"

#include <fmt/format.h>

#include "core/Global.h"
#include "engine/base/Log.h"

namespace Tolva {
namespace {

constexpr int UsualPort = 8085;
constexpr int EnglishTestPort = 8087;

std::string WithoutFinalSlash(std::string url) {
    if (url.ends_with('/')) url.pop_back();
    return url;
}

std::string HostOf(std::string_view url) {
    if (const size_t scheme = url.find("://"); scheme != std::string_view::npos) url.remove_prefix(scheme + 3);
    return std::string(url.substr(0, url.find_first_of(":/")));
}

}  // namespace

void SelectEndpoints(const GameOptions& options) {
    const bool test = options.mode == GameMode::Local || options.mode == GameMode::Test;
    const bool formal = options.mode == GameMode::FormalTest || options.mode == GameMode::FormalPack;
    const bool english = options.edition == AppLanguages::EN;
    if (!test && !formal) return Log::Error("Error:" + ToString(options.mode));
    if (!english && options.edition != AppLanguages::JP) return Log::Error("未知s3路径：" + ToString(options.edition));

    // English has its own port in the test modes only; formal English shares 8085 with Japanese.
    const std::string server = options.serverUrl.empty()
                                   ? fmt::format("http://127.0.0.1:{}", test && english ? EnglishTestPort : UsualPort)
                                   : WithoutFinalSlash(options.serverUrl);
    const char* folder = test ? (english ? "puzzle_test_en/" : "puzzle_test_jp/")
                              : (english ? "puzzle_formal_en/" : "puzzle_formal_jp/");
    Global::GateUrl = Global::LoginHttpPort = server;
    Global::ip = HostOf(server);
    // An override replaces server and folder together.
    Global::HttpResourcesAddress =
        options.resourcesUrl.empty() ? server + "/" + folder : WithoutFinalSlash(options.resourcesUrl) + "/";
}

}  // namespace Tolva
