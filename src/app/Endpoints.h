// Chooses the game server's and the resource host's addresses.
#pragma once

#include "app/GameOptions.h"

namespace Tolva {

// Writes them into Global. An unknown mode or edition is logged and leaves the built-in addresses.
void SelectEndpoints(const GameOptions& options);

}  // namespace Tolva
