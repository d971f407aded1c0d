/*
 * Answers a path with a file's bytes and their content type. Find tries the web pages of both
 * editions, then strips a known folder prefix and hands the remaining name to FindInFolder.
 * Rankings are built from the store and the manifest from the bundles on disk at the time of the
 * request; nothing is cached here. The store and the guilds are held by reference and must outlive
 * the host.
 */
#include "server/ResourceHost.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/base/Codec.h"
#include "engine/base/Files.h"
#include "net/records/HostRecords.h"

namespace Tolva {
namespace {

constexpr const char* PublishedFolder = "Files/Live2D";

template <class Row>
std::string RankingFile(const std::vector<Row>& rows) {
    // The JSON is deflated first and then written as Base64, which is why FindInFolder serves the
    // rankings as plain text.
    return Codec::ToBase64(Codec::Deflate(ToJson(rows)));
}

// Lists bundles by bare file name, in both name attributes. FindInFolder expects that same name
// after DownloadFolder, so the two must change together. Hash and size come from a single read and
// so describe the same bytes.
std::string Manifest(const std::vector<std::filesystem::path>& bundles) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Root");
    for (const std::filesystem::path& bundle : bundles) {
        const std::string bytes = Files::Read(bundle);
        pugi::xml_node entry = root.append_child("File");
        entry.append_attribute("FileName") = bundle.filename().c_str();
        entry.append_attribute("FilePath") = bundle.filename().c_str();
        entry.append_attribute("MD5") = Codec::Md5(bytes).c_str();
        entry.append_attribute("Size") = bytes.size();
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

}  // namespace

// A requested path is only ever compared with published names, never joined to a folder.
std::optional<HostedFile> ResourceHost::Find(const std::string& path) {
    for (const std::string edition : {"en", "jp"}) {
        for (const std::string page : {"help", "contact"}) {
            // The parentheses make the page name follow either prefix: "/en/games/tal/help" for
            // en, "/games/tal/help" for jp.
            if (path != (edition == "en" ? "/en/games/tal/" : "/games/tal/") + page) continue;
            // The edition appears twice in the file's place, as in
            // en/Files/Server/pages/help.en.html.
            return HostedFile{Files::Read(package_ / fmt::format("{0}/Files/Server/pages/{1}.{0}.html", edition, page)),
                              "text/html; charset=utf-8"};
        }
        for (const char* stage : {"test", "formal"}) {
            // Gives, for example, "/puzzle_test_en/". The stage is not passed on, so test and
            // formal serve the same files.
            const std::string folder = fmt::format("/puzzle_{}_{}/", stage, edition);
            if (path.starts_with(folder)) return FindInFolder(edition, path.substr(folder.size()));
        }
    }
    return std::nullopt;
}

std::optional<HostedFile> ResourceHost::FindInFolder(const std::string& edition, const std::string& name) {
    if (name == VersionFile) return HostedFile{ToJson(VersionData{TOLVA_VERSION}), "application/json"};
    if (name == PlayerRankingFile) return HostedFile{PlayerRanking(), "text/plain"};
    if (name == GuildRankingFile) return HostedFile{GuildRanking(), "text/plain"};

    // Listed only after the names above have been ruled out, since those need no look at the
    // bundle folder.
    const auto bundles = Files::List(package_ / edition / PublishedFolder, ".ab");
    if (name == ManifestFile) return HostedFile{Manifest(bundles), "application/xml"};
    for (const std::filesystem::path& bundle : bundles) {
        if (name == DownloadFolder + bundle.filename().string())
            return HostedFile{Files::Read(bundle), "application/octet-stream"};
    }
    return std::nullopt;
}

std::string ResourceHost::PlayerRanking() {
    std::vector<RankPlayerMiniData> rows;
    // Players who have no name yet are left out. At equal levels the lower id comes first, which
    // keeps the order the same from one request to the next.
    for (const SqlRow& row : store_.Query("SELECT id, level, name, signature, headIcon FROM players WHERE name != '' "
                                          "ORDER BY level DESC, id LIMIT ?",
                                          {LastRankedPlace})) {
        // The place is the row's position, so two players of equal level still get different
        // places, such as 4 and 5.
        const int place = static_cast<int>(rows.size()) + 1;
        rows.push_back({row.Long(0), place, row.Int(1), row.Text(2), row.Text(3), row.Text(4)});
    }
    return RankingFile(rows);
}

std::string ResourceHost::GuildRanking() {
    std::vector<RankGuildMiniData> rows;
    for (const GuildMiniData& guild : guilds_.Strongest(LastRankedPlace)) {
        const int place = static_cast<int>(rows.size()) + 1;
        rows.push_back(
            {guild.guildID, place, guild.guildName, guild.guildIcon, guild.guildLevel, guild.number, guild.maxNumber});
    }
    return RankingFile(rows);
}

}  // namespace Tolva
