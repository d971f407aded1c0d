/*
 * Writes a build's mode and language as text. Neither switch has a default, so a value cast from
 * outside, such as 5, passes through and comes out as "5".
 */
#include "core/Edition.h"

namespace Tolva {

std::string ToString(GameMode mode) {
    switch (mode) {
    case GameMode::Local: return "Local";
    case GameMode::Test: return "Test";
    case GameMode::FormalTest: return "FormalTest";
    case GameMode::FormalPack: return "FormalPack";
    }
    return std::to_string(static_cast<int>(mode));
}

std::string ToString(AppLanguages edition) {
    switch (edition) {
    case AppLanguages::CN: return "CN";
    case AppLanguages::EN: return "EN";
    case AppLanguages::JP: return "JP";
    }
    return std::to_string(static_cast<int>(edition));
}

}  // namespace Tolva
