/*
 * Copies content/server into both editions and adds two small JSON files taken from the source
 * tables. A table that is absent or has no rows simply adds no file.
 */
#include "tools/packer/ServerFiles.h"

#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "tools/packer/PackContext.h"

namespace Tolva {

void PackServerFiles(PackContext& context, const SourceTables& tables) {
    const std::filesystem::path folder = context.Options().content / "server";
    for (const std::filesystem::path& source : Files::List(folder)) {
        const std::string bytes = Files::Read(source);
        // The file is still written, but the recorded error fails the run.
        if (source.extension() == ".json" && !Json::TryParse(bytes)) context.Error(source, "", "malformed JSON");
        context.WriteShared("Files/Server/" + source.lexically_relative(folder).string(), bytes);
    }
    // Only the first row is used. A file of the same name in content/server would claim this path
    // first and make this write throw.
    if (const auto limits = tables.find("GuildSystemParams"); limits != tables.end() && !limits->second.empty()) {
        context.WriteShared("Files/Server/GuildSystemParams.json", limits->second.front().cells.ToString());
    }
    // The server refuses a claimed level that no play can reach, so it is told where the story ends.
    if (const auto params = tables.find("SystemParams"); params != tables.end() && !params->second.empty()) {
        // A level of "60" gives {"lastLevel": 60}; text that is not a number counts as 0.
        const int last = TryParseInt(params->second.front().cells["InitMaxLevel"].Text()).value_or(0);
        context.WriteShared("Files/Server/Story.json", Json::Object({{"lastLevel", last}}).ToString());
    }
}

}  // namespace Tolva
