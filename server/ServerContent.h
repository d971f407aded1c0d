// What the server reads from the package: the guild limits and the makings of a new store's sample data.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "server/Refusal.h"

namespace Tolva {

struct GuildLimits {
    int GuildOpenLevel = 0;
    int GuildMaxMember = 0;
    int ServerMaxGuild = 0;
    int GuildEnergyRequestCooldown = 0;  // Seconds.
    JSON_FIELDS(GuildOpenLevel, GuildMaxMember, ServerMaxGuild, GuildEnergyRequestCooldown)
};

struct WelcomeMail {
    Bilingual title;
    Bilingual body;
    std::string goods;
    int days = 0;
    JSON_FIELDS(title, body, goods, days)
};

// A sample guild's name is one of the places followed by one of the crews, whose emblem it takes.
struct SampleCrew {
    Bilingual name;
    std::string icon;
    JSON_FIELDS(name, icon)
};

struct ServerContent {
    static ServerContent Load(const std::filesystem::path& packageFolder);

    GuildLimits limits;
    // The story's last level, from the game's own tables.
    int lastLevel = 0;

    std::vector<WelcomeMail> welcomeMails;
    int giftGold = 0;
    int topLevel = 0;
    std::vector<Bilingual> places;
    std::vector<SampleCrew> crews;
    std::vector<Bilingual> notices;
    std::vector<Bilingual> names;
    std::vector<Bilingual> signatures;
    std::vector<std::string> headIcons;
    JSON_FIELDS(welcomeMails, giftGold, topLevel, places, crews, notices, names, signatures, headIcons)
};

}  // namespace Tolva
