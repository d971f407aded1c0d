/*
 * Reads and changes the messages of one guild in the store: asks with their helps, and gifts.
 * Reading rests on Asks, which turns the rows into records; FindAsk picks one of these, and Ask,
 * Help and Collect go through it both to check a request and to answer it. A change is guarded
 * either by a test on such a record or by the WHERE of its own statement, whose row count then
 * decides. No messages are kept in the object, so each call sees the store as it is.
 */
#include "server/StaminaBoard.h"

#include <algorithm>

namespace Tolva {
namespace {

// Compared with the number of helps rows. An ask with 5 helpers takes no sixth, and Messages then
// hides it from members who are neither its poster nor among its helpers.
constexpr int HelpsPerAsk = 5;

// An ask whose optional list is absent counts as not helped; Asks fills the list in even when
// nobody has helped.
bool HasHelped(const GuildStaminaMsgData& ask, const Player& player) {
    return ask.helpUserIdList && std::ranges::count(*ask.helpUserIdList, player.id) > 0;
}

}  // namespace

// An asks row names no guild: it belongs to the guild its poster is in now, found through members.
// Ordering by id puts the oldest ask first.
std::vector<GuildStaminaMsgData> StaminaBoard::Asks(int guildId) {
    std::vector<GuildStaminaMsgData> asks;
    for (const SqlRow& row : store_.Query("SELECT asks.id, poster, name, collected, sendTime FROM asks "
                                          "JOIN members ON player = poster JOIN players ON players.id = poster "
                                          "WHERE guild = ? ORDER BY asks.id",
                                          {guildId})) {
        // Here hasGetMySelf is a running amount, not a yes or no: the stamina its poster has
        // collected so far. Collect subtracts it from helpCount.
        GuildStaminaMsgData ask{.staminaId = row.Int(0),
                                .userId = row.Long(1),
                                .playerName = row.Text(2),
                                .helpMaxCount = HelpsPerAsk,
                                .hasGetMySelf = row.Int(3),
                                .sendTime = Store::ToDateTime(row.Long(4)),
                                .helpUserIdList = std::vector<int64_t>{}};
        for (const SqlRow& help : store_.Query("SELECT helper FROM helps WHERE ask = ?", {ask.staminaId})) {
            ask.helpUserIdList->push_back(help.Long(0));
        }
        // Counted from the list, so the two cannot disagree. UNIQUE (ask, helper) in the schema
        // keeps a helper from counting twice.
        ask.helpCount = static_cast<int>(ask.helpUserIdList->size());
        asks.push_back(std::move(ask));
    }
    return asks;
}

// Searches the asks of this guild alone, so an id from another guild is refused just like one that
// does not exist.
GuildStaminaMsgData StaminaBoard::FindAsk(int guildId, int askId) {
    const std::vector<GuildStaminaMsgData> asks = Asks(guildId);
    const auto found = std::ranges::find(asks, askId, &GuildStaminaMsgData::staminaId);
    RefuseUnless(found != asks.end(), Reason::NoSuchMessage);
    return *found;
}

// Sample members ask anew as often as people may, or a player alone on a server would run out of asks to help with.
void StaminaBoard::RenewSampleAsks(int guildId) {
    const int64_t now = Store::Now();
    // Deletes the expired asks and gets their posters back in one statement, then posts one new
    // ask for each deleted row. A sample member without an ask therefore gets none here. With a
    // cooldown of 3600, an ask sent at 10000 is replaced from 13600 on.
    for (const SqlRow& row : store_.Query("DELETE FROM asks WHERE sendTime <= ? AND poster IN "
                                          "(SELECT id FROM members JOIN players ON id = player "
                                          "WHERE guild = ? AND isSample) RETURNING poster",
                                          {now - content_.limits.GuildEnergyRequestCooldown, guildId})) {
        store_.Run("INSERT INTO asks (poster, sendTime) VALUES (?, ?)", {row.Long(0), now});
    }
}

// Reading the list can also write, since expired sample asks are renewed first. Gifts come before
// asks, each group in order of id.
std::vector<GuildStaminaMsgData> StaminaBoard::Messages(const Player& reader, int guildId) {
    RenewSampleAsks(guildId);
    std::vector<GuildStaminaMsgData> messages;
    for (const SqlRow& row : store_.Query("SELECT gifts.id, giver, name, gold, sendTime, isTaken FROM gifts "
                                          "JOIN players ON players.id = giver WHERE taker = ? ORDER BY gifts.id",
                                          {reader.id})) {
        std::vector<int64_t> takers;
        // A gift borrows the fields of an ask: helpCount carries the gold, and the list holds the
        // reader's id while the gift is untaken and is empty afterwards.
        if (!row.Int(5)) takers.push_back(reader.id);
        messages.push_back({.MsgType = StaminaMsgType::Gift,
                            .staminaId = row.Int(0),
                            .userId = row.Long(1),
                            .playerName = row.Text(2),
                            .helpCount = row.Int(3),
                            .sendTime = Store::ToDateTime(row.Long(4)),
                            .helpUserIdList = std::move(takers)});
    }
    for (GuildStaminaMsgData& ask : Asks(guildId)) {
        // Worked out before the ask is moved from. The poster and the helpers go on seeing a full
        // ask; for other readers it drops out.
        const bool concernsReader = ask.userId == reader.id || HasHelped(ask, reader);
        if (concernsReader || ask.helpCount < ask.helpMaxCount) messages.push_back(std::move(ask));
    }
    return messages;
}

// A player who has never asked has 0 here, which comes out as the epoch and so as a time already
// past.
DateTime StaminaBoard::NextAskTime(const Player& player) {
    return Store::ToDateTime(store_.Number("SELECT nextAskTime FROM players WHERE id = ?", {player.id}));
}

GuildStaminaMsgData StaminaBoard::Ask(const Player& player, int guildId) {
    const int64_t now = Store::Now();
    // Test and change are one UPDATE, so a second ask within the cooldown matches no row and is
    // refused before any ask is touched. Afterwards an old ask with 3 helps and 3 collected goes,
    // as does one with none of either, while one with 3 helps and 1 collected stays beside the new
    // one.
    RefuseUnless(store_.Run("UPDATE players SET nextAskTime = ? WHERE id = ? AND nextAskTime <= ?",
                            {now + content_.limits.GuildEnergyRequestCooldown, player.id, now}),
                 Reason::AskedTooSoon);
    // An earlier ask stays only while it holds stamina to collect.
    store_.Run("DELETE FROM asks WHERE poster = ? AND collected = (SELECT count(*) FROM helps WHERE ask = asks.id)",
               {player.id});
    store_.Run("INSERT INTO asks (poster, sendTime) VALUES (?, ?)", {player.id, now});
    return FindAsk(guildId, static_cast<int>(store_.LastInsertId()));
}

GuildStaminaMsgData StaminaBoard::Help(const Player& helper, int guildId, int askId) {
    const GuildStaminaMsgData ask = FindAsk(guildId, askId);
    // Tested on the record just read: not one's own ask, not a second help, and fewer than
    // helpMaxCount helpers so far.
    RefuseUnless(ask.userId != helper.id && !HasHelped(ask, helper) && ask.helpCount < ask.helpMaxCount,
                 Reason::CannotHelp);
    store_.Run("INSERT INTO helps (ask, helper) VALUES (?, ?)", {askId, helper.id});
    // Read again, so that the answer already counts the new helper.
    return FindAsk(guildId, askId);
}

int StaminaBoard::Collect(const Player& poster, int guildId, int askId, int count) {
    const GuildStaminaMsgData ask = FindAsk(guildId, askId);
    // With 4 helps and 1 collected, a count of 10 grants 3. Zero or less, from the count or from
    // what is left, is refused below, so collected can neither fall nor pass the number of helps.
    const int granted = std::min(count, ask.helpCount - ask.hasGetMySelf);
    RefuseUnless(ask.userId == poster.id && granted > 0, Reason::NothingToCollect);
    store_.Run("UPDATE asks SET collected = collected + ? WHERE id = ?", {granted, askId});
    return granted;
}

// Nothing is inserted, and 0 returned, both when this player was greeted here before and when the
// guild has no sample leader. Either way no gift follows.
void StaminaBoard::Greet(const Player& newcomer, int guildId) {
    // Only the first time: the gift goes when its taker leaves, and its greeting stays.
    const int firstTime = store_.Run(
        "INSERT OR IGNORE INTO greetings (player, guild) SELECT ?, guild FROM members "
        "JOIN players ON id = player WHERE guild = ? AND job = ? AND isSample",
        {newcomer.id, guildId, GuildLeaderJob});
    if (!firstTime) return;
    store_.Run(
        "INSERT INTO gifts (giver, taker, gold, sendTime) SELECT id, ?, ?, ? FROM members "
        "JOIN players ON id = player WHERE guild = ? AND job = ? AND isSample",
        {newcomer.id, content_.giftGold, Store::Now(), guildId, GuildLeaderJob});
}

// An unknown id, another player's gift and one already taken all match no row and get the same
// refusal. This marks the gift and moves no gold itself.
void StaminaBoard::TakeGift(const Player& taker, int giftId) {
    RefuseUnless(
        store_.Run("UPDATE gifts SET isTaken = 1 WHERE id = ? AND taker = ? AND NOT isTaken", {giftId, taker.id}),
        Reason::NothingToCollect);
}

}  // namespace Tolva
