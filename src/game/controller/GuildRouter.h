// The guild windows, and what the home's guild tab and team-event icon ask for.
#pragma once

#include "game/controller/WindowSlot.h"

namespace Tolva {

class GuildRouter final : public Router {
public:
    using Router::Router;

    // Takes the HomeEvent ids from GuildTab to CollectGift, and TeamEvent.
    void OnHomeEvent(const DPSelectedItemEventArgs& args);
    void CloseGuildAddWindow();
    void CloseGuildDetailWindow();
};

}  // namespace Tolva
