// Whether the download code has kept a file in the game's own folder.
#pragma once

#include <string_view>

namespace Tolva::Global {

// True when `FileName` names one file that exists in the persistent data folder. `FilePath` is not used.
bool CheckFile(std::string_view FilePath, std::string_view FileName);

}  // namespace Tolva::Global
