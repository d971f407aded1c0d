// Requests to the local server, as its HTTP front hands them to the routes. One store serves the whole run, so that
// later requests meet the accounts and guilds that earlier ones made.
//
// The input is a method and a path on the first line ("POST /guild"), the query on the second ("account=a&user_id=1"),
// and the body after it. The package folder is TOLVA_PACKAGE, as scripts/fuzz sets it.
#include <cstdlib>
#include <memory>

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "server/Routes.h"
#include "tools/fuzz/FuzzTarget.h"

namespace Tolva {
namespace {

Routes& SharedRoutes() {
    static TemporaryFolder store;
    static Routes routes(ServerSettings{
        .dataFolder = store.Path(),
        .packageFolder = std::getenv("TOLVA_PACKAGE") ? std::getenv("TOLVA_PACKAGE") : "build/release/package"});
    return routes;
}

std::string_view TakeLine(std::string_view& bytes) {
    const size_t end = bytes.find('\n');
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    return line;
}

WebRequest Request(std::string_view bytes, bool& post) {
    std::string_view head = TakeLine(bytes);
    post = head.starts_with("POST ");
    WebRequest request;
    request.path = std::string(head.substr(std::min(head.size(), head.find(' ') + 1)));
    for (std::string_view query = TakeLine(bytes); !query.empty();) {
        const std::string_view pair = query.substr(0, query.find('&'));
        query.remove_prefix(std::min(query.size(), pair.size() + 1));
        const size_t equals = pair.find('=');
        request.query[std::string(pair.substr(0, equals))] =
            equals == std::string_view::npos ? "" : std::string(pair.substr(equals + 1));
    }
    request.body = std::string(bytes);
    request.peer = "127.0.0.1";
    return request;
}

const FuzzTarget requests{"requests", [](std::string_view bytes) {
                              bool post = false;
                              const WebRequest request = Request(bytes, post);
                              Routes& routes = SharedRoutes();
                              (void)(post ? routes.Post(request) : routes.Get(request));
                          }};

}  // namespace
}  // namespace Tolva
