// The order in which the packages are made.
#pragma once

namespace Tolva {

class PackContext;

// Runs every step; what went wrong is in the context afterwards.
void RunPackSteps(PackContext& context);

}  // namespace Tolva
