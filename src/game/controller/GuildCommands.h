// Sends the game server's commands and dispatches its answers.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class GuildCommands final : public Router {
public:
    using Router::Router;

    // Becomes the one handler of command answers, until it is retired.
    void Listen();
    void NetSendActTeamPlayerClear();
};

}  // namespace Tolva
