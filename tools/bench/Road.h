// The ways the benchmarks take through the game by real input.
#pragma once

namespace Tolva {

class Driver;

// From the home screen, the next story level as a player starts it: the level-start window, its play button, and
// past the level's help page, if it has one. Ends on a board that is ready for input.
void StartNextStoryLevel(Driver& driver);

}  // namespace Tolva
