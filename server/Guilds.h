// Founding, finding, joining, leaving and leading guilds.
#pragma once

#include <string>
#include <vector>

#include "net/records/GuildRecords.h"
#include "server/ServerContent.h"
#include "server/Store.h"

namespace Tolva {

struct GuildSettings {
    std::string name;
    int type = 0;
    int needLevel = 0;
};

class Guilds {
public:
    Guilds(Store& store, const GuildLimits& limits) : store_(store), limits_(limits) {}

    // NoGuildId for a player without one.
    int GuildOf(const Player& player);
    void RequireMember(const Player& player, int guildId);

    GuildData Get(int guildId);
    // Guilds that would take the player: those that people founded come before the samples.
    std::vector<GuildMiniData> Suggest(const Player& player);
    std::vector<GuildMiniData> Search(const std::string& text);
    std::vector<GuildMiniData> Strongest(int count);

    int Create(const Player& founder, const GuildSettings& settings, const std::string& icon);
    void Join(const Player& player, int guildId);
    void Leave(const Player& player, int guildId);
    void Configure(const Player& leader, int guildId, const GuildSettings& settings);
    void SetNotice(const Player& leader, int guildId, const std::string& notice);

private:
    std::vector<GuildMiniData> Select(const std::string& clauses, Database::Values values);
    void RequireLeader(const Player& player, int guildId);
    void CheckSettings(const GuildSettings& settings, int guildId);
    void AddMember(const Player& player, int guildId, int job);

    Store& store_;
    const GuildLimits& limits_;
};

}  // namespace Tolva
