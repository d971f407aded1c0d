/*
 * Launch ignores its options and throws std::runtime_error at once.
 */
#include "core/app/MainGame.h"

#include <stdexcept>

namespace Tolva {

void MainGame::Launch(const GameOptions&) {
    throw std::runtime_error("the game's start scene is not built yet");
}

}  // namespace Tolva
