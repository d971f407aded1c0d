// The plain requests of the game screen: mail, the transfer code and the rankings.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class Downloads final : public Router {
public:
    using Router::Router;

    void SendGetMailList();
    void CheckRankPlayerMiniData();
    void CheckRankGuildMiniData();
};

}  // namespace Tolva
