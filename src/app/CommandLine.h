// Reads the game's options from a command line.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/GameOptions.h"

namespace CLI {
class App;
}

namespace Tolva {

// Gives the exit status when the program should end at once: after --help, --version or a mistake.
// `addOptions` lets a tool take options of its own.
std::optional<int> ParseCommandLine(int argc, const char* const* argv, const std::string& description,
                                    GameOptions& options, const std::function<void(CLI::App&)>& addOptions = {});

}  // namespace Tolva
