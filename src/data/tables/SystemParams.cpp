/*
 * Turns two JSON tables, each expected to hold exactly one row, into dictionaries from parameter
 * name to text. A loader parses the row into a typed record, turns the record back into a JSON
 * tree and stores the members as text. The getters look a name up in the matching dictionary and
 * return the text, or parse it as an integer on each call. Until a loader has run, its getters
 * find nothing.
 */
#include "data/tables/SystemParams.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Shutdown.h"
#include "engine/base/Strings.h"

namespace Tolva::Global {

OrderedMap<std::string, std::string> SystemParamsDict;
OrderedMap<std::string, std::string> GuildSystemParamsDict;

namespace {

// The engine's destructor triggers this, so parameters of one run do not reach the next.
const ResetAtShutdown reset{SystemParamsDict, GuildSystemParamsDict};

// The member names become the parameter names, so a new parameter needs both a member and an entry
// in JSON_FIELDS.
struct SystemParamsData {
    std::string InitName, InitRoleSignature;
    int LiftMax = 0;           // The stamina maximum.
    int LiftRecoveryTime = 0;  // Seconds for one point of stamina.
    int InitTiLi = 0, InitGold = 0, InitStar = 0, InitLevel = 0, InitMaxLevel = 0;
    std::string InitGoods;
    int InitHearFrame = 0;
    int InitCard = 0;  // A goods id.
    int MaxStoryCount = 0, InitChangeCount = 0;
    int ToBuyTiLi = 0, ChangeNameGold = 0;  // Prices in gold.
    int YZUnLuck = 0;                       // The story level that opens the expedition.
    std::string MatchBGM;

    JSON_FIELDS(InitName, InitRoleSignature, LiftMax, LiftRecoveryTime, InitTiLi, InitGold, InitStar, InitLevel,
                InitMaxLevel, InitGoods, InitHearFrame, InitCard, MaxStoryCount, InitChangeCount, ToBuyTiLi,
                ChangeNameGold, YZUnLuck, MatchBGM)
};

// The game reads only GuildCreateCost; the other rules are the server's.
struct GuildSystemParamsData {
    int GuildOpenLevel = 0, GuildMaxMember = 0, ServerMaxGuild = 0, GuildCreateCost = 0;
    int GuildBlessingCost = 0, GuildBlessingResetTime = 0, GuildBlessingTiLi = 0, GuildBlessingContribution = 0;
    int VIPGuildBlessingCost = 0, VIPGuildBlessingResetTime = 0, VIPGuildBlessingTiLi = 0;
    std::string VIPGuildBlessingContribution;
    int GuildQuitCooldown = 0, GuildChatCooldown = 0, GuildChangeGuildNoticeCooldown = 0;
    int GuildChangeFurnitureCooldown = 0, GuildEnergyRequestCooldown = 0, GuildHelpEnergyReward = 0;
    std::string GuildDefaultFurniture, GuildTaskChain;

    JSON_FIELDS(GuildOpenLevel, GuildMaxMember, ServerMaxGuild, GuildCreateCost, GuildBlessingCost,
                GuildBlessingResetTime, GuildBlessingTiLi, GuildBlessingContribution, VIPGuildBlessingCost,
                VIPGuildBlessingResetTime, VIPGuildBlessingTiLi, VIPGuildBlessingContribution, GuildQuitCooldown,
                GuildChatCooldown, GuildChangeGuildNoticeCooldown, GuildChangeFurnitureCooldown,
                GuildEnergyRequestCooldown, GuildHelpEnergyReward, GuildDefaultFurniture, GuildTaskChain)
};

using Parameters = OrderedMap<std::string, std::string>;

template <class Record>
void Load(Parameters& parameters, std::string_view jsonStr) {
    // Clearing first makes a reload replace the table. With no row or several, the error is logged
    // and the dictionary stays empty instead of keeping older values.
    parameters.clear();
    const auto rows = FromJson<std::vector<Record>>(jsonStr);
    if (rows.size() != 1) return Log::Error("参数没那么多");
    // The tree gives access to the members by name: a LiftMax of 30 is stored under "LiftMax" as
    // the text "30".
    const Json row = ToJsonTree(rows.front());
    for (const auto& [name, value] : row.Members()) parameters.Add(name, value.Text());
}

std::string TextOf(const Parameters& parameters, std::string_view name) {
    // An unknown name and a parameter that is really empty look the same to the caller.
    const std::string* value = parameters.Find(std::string(name));
    return value ? *value : "";
}

int IntOf(const Parameters& parameters, std::string_view name) {
    // An unknown name arrives here as empty text, without a check of its own. The failure names
    // the parameter, since the text alone would not tell which one was asked for.
    const auto value = TryParseInt(TextOf(parameters, name));
    if (!value) Fail("The parameter {} must be an integer", name);
    return *value;
}

}  // namespace

void GetSystemParamsConfigDict(std::string_view jsonStr) {
    Load<SystemParamsData>(SystemParamsDict, jsonStr);
}

void GetGuildSystemParamsConfigDict(std::string_view jsonStr) {
    Load<GuildSystemParamsData>(GuildSystemParamsDict, jsonStr);
}

std::string GetSystemParamsData(std::string_view Name) {
    return TextOf(SystemParamsDict, Name);
}

std::string GetGuildSystemParamsData(std::string_view Name) {
    return TextOf(GuildSystemParamsDict, Name);
}

int GetSystemParamsInt(std::string_view Name) {
    return IntOf(SystemParamsDict, Name);
}

int GetGuildSystemParamsInt(std::string_view Name) {
    return IntOf(GuildSystemParamsDict, Name);
}

}  // namespace Tolva::Global
