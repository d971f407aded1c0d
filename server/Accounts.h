// Who is calling, what they last told of themselves, and their document in the cloud table.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "server/Store.h"

namespace Tolva {

class Accounts {
public:
    // `lastLevel` is the story's last: a player who has cleared it stands at the one after it, and none further.
    Accounts(Store& store, int lastLevel) : store_(store), lastLevel_(lastLevel) {}

    Player Create(const std::string& zone);
    // Gives a further account for that player.
    std::string AddAccount(int64_t playerId);

    // Finds accounts that were transferred away too.
    std::optional<Player> Find(const std::string& account);
    // These refuse an unknown or transferred account, and a user id that is not the account's.
    Player Authenticate(const std::string& account);
    Player Authenticate(const std::string& account, int64_t userId);

    // Refuses a level that no play reaches.
    void UpdateSummary(const Json& user);

    void SaveDocument(const Player& player, const Json& document);
    // Null when there is none. Stays readable after a transfer, which is how the new device comes by it.
    Json LoadDocument(const std::string& account);

private:
    Store& store_;
    int lastLevel_;
};

}  // namespace Tolva
