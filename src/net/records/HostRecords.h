// The files of the resource host: the newest client version and the rows of the two rankings.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Json.h"

namespace Tolva {

constexpr const char* VersionFile = "Version.json";
constexpr const char* PlayerRankingFile = "RankPlayerMiniData.txt";
constexpr const char* GuildRankingFile = "RankGuildMiniData.txt";
constexpr const char* DownloadFolder = "WMResFile/";
constexpr const char* ManifestFile = "WMResFile/FileMd5.xml";

// The place after this one stands for every place beyond the list.
constexpr int LastRankedPlace = 1000;

struct VersionData {
    std::string ClientVer;
    JSON_FIELDS(ClientVer)
};

struct RankPlayerMiniData {
    int64_t userID = 0;
    int RankID = 0;
    int level = 0;
    std::string name;
    std::string detail;  // The player's signature.
    std::string cardID;
    int headFrameID = 0;
    JSON_FIELDS(userID, RankID, level, name, detail, cardID, headFrameID)
};

struct RankGuildMiniData {
    int guildID = 0;
    int RankID = 0;
    std::string guildName;
    std::string guildIcon;
    int guildLevel = 0;
    int number = 0;
    int maxNumber = 0;
    JSON_FIELDS(guildID, RankID, guildName, guildIcon, guildLevel, number, maxNumber)
};

}  // namespace Tolva
