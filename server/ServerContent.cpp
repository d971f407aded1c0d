/*
 * Reads three JSON files of the English edition's server folder into one ServerContent and checks
 * two values, so that an unusable package stops the server at its start.
 */
#include "server/ServerContent.h"

#include "engine/base/Files.h"

namespace Tolva {

ServerContent ServerContent::Load(const std::filesystem::path& packageFolder) {
    const std::filesystem::path folder = packageFolder / "en/Files/Server";
    // Fills just the members named in JSON_FIELDS; limits and lastLevel are not among them and
    // come from their own files below.
    auto content = FromJson<ServerContent>(Files::Read(folder / "Samples.json"));
    content.limits = FromJson<GuildLimits>(Files::Read(folder / "GuildSystemParams.json"));
    content.lastLevel = Json::Parse(Files::Read(folder / "Story.json"))["lastLevel"].AsInt();
    Require(content.lastLevel > 0, "Story.json names no last level: the package was packed without the story");
    const TimeSpan cooldown = TimeSpan::FromSeconds(content.limits.GuildEnergyRequestCooldown);
    // 86399 seconds pass and 86400 do not.
    Require(cooldown.Days() == 0, "GuildEnergyRequestCooldown must be under a day: the ask button shows no days");
    return content;
}

}  // namespace Tolva
