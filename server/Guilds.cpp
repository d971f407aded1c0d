/*
 * Keeps guilds and memberships as rows in the store and builds from them the records that the game
 * receives. Lists and single guilds are read through one query in Select, while changes go through
 * the checks of RequireMember, RequireLeader, CheckSettings and AddMember. A player has at most
 * one member row, which AddMember ensures and which lets the other methods look a player up by id
 * alone. A guild lasts as long as it has members: Create enters the founder as leader, and Leave
 * passes the leadership on or deletes the guild.
 */
#include "server/Guilds.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace Tolva {
namespace {

constexpr int MemberJob = 0;
constexpr int ListLength = 20;
constexpr size_t MaxIconBytes = 64;
constexpr size_t MaxNoticeBytes = 600;

// Something that the game draws: spaces, marks with nothing to sit on and format characters show nothing alone.
bool HasVisible(std::string_view text) {
    // An empty text has no such character either, so this also refuses an empty guild name.
    return std::ranges::any_of(DecodeUtf8(text), [](char32_t c) {
        const UnicodeCategory category = CategoryOf(c);
        return category == UnicodeCategory::Letter || category == UnicodeCategory::Number ||
               category == UnicodeCategory::Punctuation || category == UnicodeCategory::Symbol;
    });
}

// Whether the game's typing could give it: no control characters, apart from the line breaks of a text of several
// lines. The word filter of the game's windows is no check of the server.
bool IsTypable(std::string_view text, bool multiline) {
    return std::ranges::none_of(DecodeUtf8(text), [&](char32_t c) {
        // Tabs and carriage returns are control characters too, so even a notice fails if its
        // lines end in "\r\n" instead of "\n".
        return CategoryOf(c) == UnicodeCategory::Control && !(multiline && c == '\n');
    });
}

}  // namespace

int Guilds::GuildOf(const Player& player) {
    const auto row = store_.QueryOne("SELECT guild FROM members WHERE player = ?", {player.id});
    return row ? row->Int(0) : NoGuildId;
}

void Guilds::RequireMember(const Player& player, int guildId) {
    // Without the first test, a player in no guild who sends NoGuildId would match and pass as a
    // member.
    RefuseUnless(guildId != NoGuildId && GuildOf(player) == guildId, Reason::NotInGuild);
}

void Guilds::RequireLeader(const Player& player, int guildId) {
    RequireMember(player, guildId);
    RefuseUnless(store_.Number("SELECT job FROM members WHERE player = ?", {player.id}) == GuildLeaderJob,
                 Reason::NotLeader);
}

std::vector<GuildMiniData> Guilds::Select(const std::string& clauses, Database::Values values) {
    // The outer SELECT lets the clauses filter and sort by computed columns such as number, which
    // a WHERE beside the GROUP BY could not. The clauses become part of the SQL, so they must be
    // fixed text, with anything from a request bound through the values. Columns are read by
    // position; strength and hasSamples serve only for sorting.
    const std::string summaries = R"(
        SELECT * FROM (
            SELECT g.id, g.name, notice, icon, g.level, type, needLevel,
                   count(*) AS number, sum(p.level) AS strength, max(isSample) AS hasSamples
            FROM guilds g JOIN members ON guild = g.id JOIN players p ON p.id = player GROUP BY g.id) )";
    std::vector<GuildMiniData> guilds;
    for (const SqlRow& row : store_.Query(summaries + clauses, values)) {
        guilds.push_back({{.guildID = row.Int(0),
                           .guildName = row.Text(1),
                           .guildDetail = row.Text(2),
                           .guildIcon = row.Text(3),
                           .guildLevel = row.Int(4),
                           .guildType = row.Int(5),
                           .guildAddLevel = row.Int(6),
                           .number = row.Int(7),
                           .maxNumber = limits_.GuildMaxMember}});
    }
    return guilds;
}

GuildData Guilds::Get(int guildId) {
    const std::vector<GuildMiniData> found = Select("WHERE id = ?", {guildId});
    RefuseUnless(!found.empty(), Reason::NoSuchGuild);
    GuildData guild{found.front(), std::vector<PlayerMiniData>{}};
    for (const SqlRow& row : store_.Query("SELECT id, level, name, headIcon, job, joinTime FROM members "
                                          "JOIN players ON id = player WHERE guild = ? ORDER BY joinTime, id",
                                          {guildId})) {
        guild.guildPlayerList->push_back({.userID = row.Long(0),
                                          .level = row.Int(1),
                                          .name = row.Text(2),
                                          .cardID = row.Text(3),
                                          .guildJobType = row.Int(4),
                                          .joinTime = Store::ToDateTime(row.Long(5))});
    }
    return guild;
}

std::vector<GuildMiniData> Guilds::Suggest(const Player& player) {
    // Shuffled by player and hour instead of at random, so that a replayed game sees the same list.
    const int64_t shuffle = player.id + Store::Now() / 3600;
    // The multiplication and remainder scatter neighbouring ids: sums of 1000 and 1001 give 368
    // and 215, so the second guild comes first. As the hour is part of the sum, the order changes
    // hourly.
    return Select("WHERE needLevel <= ? AND number < ? ORDER BY hasSamples, (id + ?) * 7919 % 1009, id LIMIT ?",
                  {player.level, limits_.GuildMaxMember, shuffle, ListLength});
}

std::vector<GuildMiniData> Guilds::Search(const std::string& text) {
    // An empty text would be found in every name. The shortest names come first, so "red" lists
    // "Red" before "Big Red Dogs".
    RefuseUnless(!text.empty() && Utf16Length(text) <= MaxGuildSearchLength, Reason::BadRequest);
    // The search field takes no spaces.
    return Select("WHERE instr(lower(replace(name, ' ', '')), lower(?)) ORDER BY length(name), id LIMIT ?",
                  {text, ListLength});
}

std::vector<GuildMiniData> Guilds::Strongest(int count) {
    return Select("ORDER BY level DESC, strength DESC, id LIMIT ?", {count});
}

void Guilds::CheckSettings(const GuildSettings& settings, int guildId) {
    RefuseUnless(
        HasVisible(settings.name) && IsTypable(settings.name, false) && settings.name.size() <= MaxGuildNameBytes,
        Reason::BadGuildName);
    // The guild's own row is left out, so a leader can change the type or level and keep the name.
    // A new guild has no row yet and passes NoGuildId.
    RefuseUnless(!store_.QueryOne("SELECT 1 FROM guilds WHERE name = ? AND id != ?", {settings.name, guildId}),
                 Reason::GuildNameTaken);
    RefuseUnless(settings.type == 0 || settings.type == 1, Reason::BadRequest);
    // A lower requirement would invite players whom AddMember turns away.
    RefuseUnless(settings.needLevel >= limits_.GuildOpenLevel, Reason::BadRequest);
}

void Guilds::AddMember(const Player& player, int guildId, int job) {
    RefuseUnless(GuildOf(player) == NoGuildId, Reason::AlreadyInGuild);
    RefuseUnless(player.level >= limits_.GuildOpenLevel, Reason::LevelTooLow);
    store_.Run("INSERT INTO members (player, guild, job, joinTime) VALUES (?, ?, ?, ?)",
               {player.id, guildId, job, Store::Now()});
}

int Guilds::Create(const Player& founder, const GuildSettings& settings, const std::string& icon) {
    CheckSettings(settings, NoGuildId);
    RefuseUnless(icon.size() <= MaxIconBytes, Reason::BadRequest);
    RefuseUnless(store_.Number("SELECT count(*) FROM guilds") < limits_.ServerMaxGuild, Reason::TooManyGuilds);
    store_.Run("INSERT INTO guilds (name, icon, type, needLevel) VALUES (?, ?, ?, ?)",
               {settings.name, icon, settings.type, settings.needLevel});
    // Read before AddMember inserts a row of its own, which could replace the last id.
    const int guildId = static_cast<int>(store_.LastInsertId());
    AddMember(founder, guildId, GuildLeaderJob);
    return guildId;
}

void Guilds::Join(const Player& player, int guildId) {
    // Read before the insert, so number does not count the newcomer: with room for 30, a guild of
    // 29 takes one more and a guild of 30 refuses.
    const GuildData guild = Get(guildId);
    AddMember(player, guildId, MemberJob);
    RefuseUnless(guild.number < guild.maxNumber, Reason::GuildFull);
    RefuseUnless(player.level >= guild.guildAddLevel, Reason::LevelTooLow);
}

void Guilds::Leave(const Player& player, int guildId) {
    RequireMember(player, guildId);
    store_.Run("DELETE FROM members WHERE player = ?", {player.id});
    // A remaining leader sorts first and simply keeps the job. If the leader has left, the member
    // who joined earliest takes over: of two who joined at 50 and 80, the one at 50. Equal times
    // go to the lower player id.
    const auto leader =
        store_.QueryOne("SELECT player FROM members WHERE guild = ? ORDER BY job = ? DESC, joinTime, player LIMIT 1",
                        {guildId, GuildLeaderJob});
    if (leader) {
        store_.Run("UPDATE members SET job = ? WHERE player = ?", {GuildLeaderJob, leader->Long(0)});
    } else {
        // Select joins the members, so an empty guild would appear in no list, yet would still
        // count towards the limit in Create.
        store_.Run("DELETE FROM guilds WHERE id = ?", {guildId});
    }
}

void Guilds::Configure(const Player& leader, int guildId, const GuildSettings& settings) {
    RequireLeader(leader, guildId);
    CheckSettings(settings, guildId);
    store_.Run("UPDATE guilds SET name = ?, type = ?, needLevel = ? WHERE id = ?",
               {settings.name, settings.type, settings.needLevel, guildId});
}

void Guilds::SetNotice(const Player& leader, int guildId, const std::string& notice) {
    RequireLeader(leader, guildId);
    // The limit is in bytes: 600 hold 200 characters of three bytes each. An empty notice passes
    // and clears the old one.
    RefuseUnless(notice.size() <= MaxNoticeBytes && IsTypable(notice, true), Reason::BadRequest);
    store_.Run("UPDATE guilds SET notice = ? WHERE id = ?", {notice, guildId});
}

}  // namespace Tolva
