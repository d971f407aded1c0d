// The tables that the start-up loading screen reads, and the way to the texts in the built-in bundles.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tolva {

inline constexpr std::string_view ResourcesBundle = "ResourcesAB";
inline constexpr std::string_view LevelBundle = "MatchLevelAB";

struct StartupTable {
    std::string_view name;  // Its asset is this name with ".json".
    void (*load)(std::string_view jsonStr);
};

// In loading order.
std::span<const StartupTable> StartupTables();

// Nothing when the bundle is not registered or lacks the asset.
std::optional<std::string> LoadBundleText(std::string_view bundle, std::string_view asset);

}  // namespace Tolva
