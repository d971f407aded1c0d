// Every address that the server answers, apart from HTTP itself. Requests are served one at a time, apart from the
// costly work that touches nothing shared: reading a body and hashing a password.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "server/Commands.h"
#include "server/LocalServer.h"
#include "server/Mailboxes.h"
#include "server/ResourceHost.h"
#include "server/Transfers.h"

namespace Tolva {

struct WebRequest {
    std::string path;
    std::map<std::string, std::string> query;
    std::string body;
    std::string peer;
    // Whether the caller still waits for the answer. What a request asks for is kept only when it does.
    std::function<bool()> callerWaits = [] { return true; };

    // Empty when the query lacks it.
    std::string Value(const std::string& name) const { return query.contains(name) ? query.at(name) : ""; }
};

class Routes {
public:
    explicit Routes(const ServerSettings& settings);

    // Nothing for an unknown address.
    std::optional<HostedFile> Get(const WebRequest& request);
    std::optional<HostedFile> Post(const WebRequest& request);

private:
    // The `state` with which a route reports a refusal. They differ because the game reads them differently.
    struct RefusalStates {
        int general;
        int transferred;
    };

    // Runs `work` as one transaction, and gives its answer or the refusal in the language of `account`. The work is
    // undone when its caller has gone by the time it is done: the caller has been told that its request failed.
    HostedFile Answer(const WebRequest& request, const std::string& account, RefusalStates states,
                      const std::function<Json()>& work);
    Json Register(const WebRequest& request);
    HostedFile AnswerTransfer(const WebRequest& request);
    HostedFile AnswerCommand(const WebRequest& request, int commandId, const Json& body);

    std::mutex mutex_;
    bool japaneseByDefault_;
    ServerContent content_;
    Store store_;
    Accounts accounts_{store_, content_.lastLevel};
    Transfers transfers_{store_, accounts_};
    Mailboxes mailboxes_{store_};
    Guilds guilds_{store_, content_.limits};
    StaminaBoard board_{store_, content_};
    Commands commands_{accounts_, guilds_, board_};
    ResourceHost host_;
};

}  // namespace Tolva
