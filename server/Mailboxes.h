// Each player's unclaimed mail.
#pragma once

#include <string>

#include "server/ServerContent.h"
#include "server/Store.h"

namespace Tolva {

class Mailboxes {
public:
    explicit Mailboxes(Store& store) : store_(store) {}

    void Send(const Player& player, const WelcomeMail& mail);
    Json List(const Player& player);
    // `ids` is like "7,12". Gives those that were claimed just now, or -1 alone when none was.
    Json Claim(const Player& player, const std::string& ids);

private:
    Store& store_;
};

}  // namespace Tolva
