// Runs the outside programs that some content needs.
#pragma once

#include <string>
#include <vector>

namespace Tolva {

// Gives what the program printed; throws, with that, when it cannot be started or fails. No shell is involved.
std::string RunProgram(std::vector<std::string> command);

}  // namespace Tolva
