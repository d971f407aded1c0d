/*
 * Works out the defaults that depend on the machine: the edition, the data folder and the place of
 * the package.
 */
#include "app/GameOptions.h"

#include <cstdlib>

namespace Tolva {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

EngineSettings GameOptions::ForEngine(uint64_t seed) const {
    return {PackageFolder() / (edition == AppLanguages::JP ? "jp" : "en"), dataFolder, windowSize, seed};
}

std::filesystem::path PackageFolder() {
    // A program at /opt/tolva/bin/game gives /opt/tolva/package.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "package";
}

AppLanguages EditionOfLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = Environment(name);
        // The first variable that is set and not empty decides alone: LC_ALL=C gives English even
        // when LANG is ja_JP.UTF-8.
        if (!locale.empty()) return locale.starts_with("ja") ? AppLanguages::JP : AppLanguages::EN;
    }
    return AppLanguages::EN;
}

std::filesystem::path DefaultDataFolder() {
    const std::filesystem::path base = Environment("XDG_DATA_HOME");
    return (base.empty() ? std::filesystem::path(Environment("HOME")) / ".local/share" : base) / "tolva";
}

}  // namespace Tolva
