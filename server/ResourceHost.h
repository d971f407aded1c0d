// The files that the game fetches by address: version, rankings, downloadable bundles and two web pages.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "server/Guilds.h"

namespace Tolva {

struct HostedFile {
    std::string bytes;
    std::string contentType;
};

class ResourceHost {
public:
    ResourceHost(Store& store, Guilds& guilds, std::filesystem::path packageFolder)
        : store_(store), guilds_(guilds), package_(std::move(packageFolder)) {}

    // Nothing when no file is published at that path.
    std::optional<HostedFile> Find(const std::string& path);

private:
    std::optional<HostedFile> FindInFolder(const std::string& edition, const std::string& name);
    std::string PlayerRanking();
    std::string GuildRanking();

    Store& store_;
    Guilds& guilds_;
    std::filesystem::path package_;
};

}  // namespace Tolva
