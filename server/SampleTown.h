// Nothing a player does makes other players, so a new store is given some, with their guilds and asks.
#pragma once

#include "server/ServerContent.h"
#include "server/Store.h"

namespace Tolva {

// Leaves a store that has players as it is. The same content always gives the same town.
void PopulateSampleTown(Store& store, const ServerContent& content, bool japanese);

}  // namespace Tolva
