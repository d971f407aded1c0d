// Shows drawings side by side with their names, for whoever is drawing them.
#pragma once

#include <filesystem>
#include <string_view>

namespace Tolva {

class PackContext;

void DrawContactSheet(PackContext& context, const std::filesystem::path& fileOrFolder, std::string_view edition,
                      const std::filesystem::path& png);

}  // namespace Tolva
