// The command-line options of the game: they stand for the values of the start scene.
#pragma once

#include <filesystem>
#include <string>

#include "core/Edition.h"
#include "engine/Engine.h"
#include "engine/assets/Bundle.h"

namespace Tolva {

struct GameOptions {
    AppLanguages edition = AppLanguages::EN;
    GameMode mode = GameMode::FormalPack;
    std::filesystem::path dataFolder;
    std::string serverUrl;  // Empty: chosen by mode and edition. Likewise the next.
    std::string resourcesUrl;
    std::string bundleKey{DefaultBundleKey};
    Vec2i windowSize{540, 960};
    bool verbose = false;

    EngineSettings ForEngine(uint64_t seed) const;
};

// The packer's output, above the editions' folders: "package" beside the folder of the running program.
std::filesystem::path PackageFolder();
AppLanguages EditionOfLocale();
std::filesystem::path DefaultDataFolder();

}  // namespace Tolva
