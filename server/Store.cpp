/*
 * Opens the server's database and brings its tables up to the present layout before anyone can use
 * it. The constructor prepares the folder, lets the base class open the file, then runs the schema
 * and the outstanding upgrade steps. The remaining functions are small helpers for queries that
 * give one number and for turning stored seconds into DateTime and back.
 */
#include "server/Store.h"

#include <array>

#include <fmt/format.h>

#include "engine/base/Clock.h"

namespace Tolva {
namespace {

// Run at every start, so each statement must bear repeating. IF NOT EXISTS leaves an existing
// table as it is: a column added here reaches new stores only, and older ones need a step in
// Upgrades. Asks and gifts are declared to go with the membership of their poster or taker, while
// a help refers to the player and outlasts the helper's membership. The seeds at the end make the
// first player 10000001 and the first gift 1000000001, while asks count from 1; they are written
// only while sqlite_sequence is empty, so a restart does not set the counters back.
constexpr const char* Schema = R"(
CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    zone TEXT NOT NULL DEFAULT '',
    name TEXT NOT NULL DEFAULT '',
    signature TEXT NOT NULL DEFAULT '',
    headIcon TEXT NOT NULL DEFAULT '',
    level INTEGER NOT NULL DEFAULT 1,
    nextAskTime INTEGER NOT NULL DEFAULT 0,
    isSample INTEGER NOT NULL DEFAULT 0);

CREATE TABLE IF NOT EXISTS accounts (
    account TEXT PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players,
    isRetired INTEGER NOT NULL DEFAULT 0,
    document TEXT);

CREATE TABLE IF NOT EXISTS transfers (
    code INTEGER PRIMARY KEY,
    player INTEGER NOT NULL REFERENCES players,
    salt TEXT NOT NULL,
    passwordHash TEXT NOT NULL,
    oldAccount TEXT NOT NULL REFERENCES accounts,
    newAccount TEXT REFERENCES accounts);

CREATE TABLE IF NOT EXISTS mails (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    player INTEGER NOT NULL REFERENCES players,
    title TEXT NOT NULL,
    body TEXT NOT NULL,
    goods TEXT NOT NULL,
    sendTime INTEGER NOT NULL,
    expiryTime INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS guilds (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE,
    notice TEXT NOT NULL DEFAULT '',
    icon TEXT NOT NULL,
    level INTEGER NOT NULL DEFAULT 1,
    type INTEGER NOT NULL,
    needLevel INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS members (
    player INTEGER PRIMARY KEY REFERENCES players,
    guild INTEGER NOT NULL REFERENCES guilds,
    job INTEGER NOT NULL,
    joinTime INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS membersByGuild ON members (guild);

CREATE TABLE IF NOT EXISTS asks (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    poster INTEGER NOT NULL REFERENCES members ON DELETE CASCADE,
    collected INTEGER NOT NULL DEFAULT 0,
    sendTime INTEGER NOT NULL);

CREATE TABLE IF NOT EXISTS helps (
    ask INTEGER NOT NULL REFERENCES asks ON DELETE CASCADE,
    helper INTEGER NOT NULL REFERENCES players,
    UNIQUE (ask, helper));

CREATE TABLE IF NOT EXISTS gifts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    giver INTEGER NOT NULL REFERENCES players,
    taker INTEGER NOT NULL REFERENCES members ON DELETE CASCADE,
    gold INTEGER NOT NULL,
    isTaken INTEGER NOT NULL DEFAULT 0,
    sendTime INTEGER NOT NULL);

-- Who has been welcomed to which guild with a gift. Kept apart from the gifts, which go when their taker leaves.
CREATE TABLE IF NOT EXISTS greetings (
    player INTEGER NOT NULL REFERENCES players,
    guild INTEGER NOT NULL REFERENCES guilds ON DELETE CASCADE,
    PRIMARY KEY (player, guild));

-- User ids have eight digits. Asks and gifts are both messages to the game, so their ids must never meet.
INSERT INTO sqlite_sequence (name, seq)
    SELECT * FROM (VALUES ('players', 10000000), ('gifts', 1000000000))
    WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence);
)";

// What a store written by an earlier version lacks, one step for each version; its `user_version` counts the steps
// taken. A new store takes them all at no cost.
constexpr std::array<const char*, 1> Upgrades{
    // The gifts still held are all that is left of the greetings made before they were kept.
    "INSERT OR IGNORE INTO greetings (player, guild) SELECT taker, guild FROM gifts JOIN members ON player = giver",
};

// SQLite creates a missing file but not a missing folder. This is done in a function because the
// base class needs the path before the constructor's body runs.
std::filesystem::path StoreFile(const std::filesystem::path& dataFolder) {
    std::filesystem::create_directories(dataFolder);
    return dataFolder / "server.sqlite";
}

}  // namespace

Store::Store(const std::filesystem::path& dataFolder) : Database(StoreFile(dataFolder)) {
    // Tables, upgrade steps and the new version number belong to one transaction, so the number
    // never claims a step that was not kept.
    Transaction([this] {
        RunScript(Schema);
        const int64_t version = Number("PRAGMA user_version");
        // A store that counts more steps than are known here is left alone too, and its number is
        // not lowered.
        if (version >= std::ssize(Upgrades)) return;
        // Version 0 runs the step at index 0, version 1 starts after it. Steps must therefore keep
        // their places, with new ones added at the end.
        for (int64_t step = version; step < std::ssize(Upgrades); ++step) RunScript(Upgrades.at(step));
        RunScript(fmt::format("PRAGMA user_version = {}", Upgrades.size()));
    });
}

// Reads the first column of the first row. A caller cannot tell a stored 0 from a missing row.
int64_t Store::Number(std::string_view sql, Values values) {
    const auto row = QueryOne(sql, values);
    return row ? row->Long(0) : 0;
}

// The division drops the fraction, so a time moves by less than a second when it goes through here
// and back through ToDateTime.
int64_t Store::Now() {
    return (Clock::UtcNow() - DateTime::Epoch()).Ticks() / TimeSpan::TicksPerSecond;
}

DateTime Store::ToDateTime(int64_t seconds) {
    return DateTime::Epoch() + TimeSpan(seconds * TimeSpan::TicksPerSecond);
}

}  // namespace Tolva
