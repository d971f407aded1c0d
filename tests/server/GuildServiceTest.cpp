/*
 * Plays guild life against a real server process: founding, joining, stamina asks and helps,
 * welcome gifts and leaving. Each test starts a ServerProcess on the fixture's temporary folder
 * and registers one GameServerCaller per player, whose commands answer with state 0 when carried
 * out and 1 when refused. What the server knows lives in that folder, so a test can kill it, start
 * another on the same data and go on with the same accounts. The new process has its own address,
 * so each caller needs MoveTo before its next command.
 */
#include <chrono>
#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "engine/storage/Database.h"
#include "net/records/CommandId.h"
#include "net/records/GuildRecords.h"
#include "tests/server/GameServerCaller.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/CleanRunTest.h"
#include "tools/driver/LoopbackClient.h"

namespace Tolva {
namespace {

// Above the 21 and 25 that the guilds founded here ask for, so no join fails for the player's
// level.
constexpr int GuildLevel = 30;

int StateOf(const Json& answer) {
    return answer["state"].AsInt();
}

// The message of `poster` among a stamina list.
Json FindMessage(const Json& messages, int64_t poster) {
    // An ask carries MsgType 0, as the answer of AskStamina shows, so a gift in the same list is
    // passed over.
    for (const Json& message : messages.Items()) {
        if (message["userId"].AsLong() == poster && message["MsgType"].AsInt() == 0) return message;
    }
    // Null stands for no such message, and a test may compare with it.
    return Json();
}

class GuildServiceTest : public CleanRunTest {
protected:
    // A new guild of `leader`'s, named `name`, that `member` has joined; its id.
    static int FoundAndJoin(const GameServerCaller& leader, const GameServerCaller& member, const std::string& name,
                            const std::string& icon) {
        const Json founded = leader.Command(
            CommandId::CreateGuild,
            Json::Object({{"guildName", name}, {"guildIcon", icon}, {"guildType", 0}, {"guildNeedLeve", 21}}));
        const int guildId = founded["guildData"]["guildID"].AsInt();
        // A refused join is reported here, but the id is still returned and the test runs on.
        EXPECT_EQ(StateOf(member.Command(CommandId::JoinGuild, Json::Object({{"guildId", guildId}}))), 0);
        return guildId;
    }
    // A sample guild that takes a player of GuildLevel; its leader greets newcomers with a gift.
    static int SampleGuild(const GameServerCaller& player) {
        const Json list = player.Command(CommandId::RandomGuildList);
        for (const Json& guild : list["guildMiniDataList"].Items()) {
            // What CreateGuild takes as guildNeedLeve comes back as guildAddLevel. A guild that
            // asks for 30 is taken, one that asks for 31 is passed over.
            if (guild["guildAddLevel"].AsInt() <= GuildLevel) return guild["guildID"].AsInt();
        }
        // ADD_FAILURE does not end the test, so a value must still be returned.
        ADD_FAILURE() << "no sample guild takes the player";
        return NoGuildId;
    }
    // Joins, takes every gift waiting there and leaves; gives the gold taken.
    static int JoinTakeAndLeave(const GameServerCaller& player, int guildId) {
        const Json guild = Json::Object({{"guildId", guildId}});
        EXPECT_EQ(StateOf(player.Command(CommandId::JoinGuild, guild)), 0);
        int gold = 0;
        const Json messages = player.Command(CommandId::StaminaMessages, guild);
        for (const Json& message : messages["guildStaminaMsgDataList"].Items()) {
            // The list mixes asks and gifts, and helpCount means something else in each: helps
            // received in an ask, gold in a gift.
            if (message["MsgType"].AsInt() != static_cast<int>(StaminaMsgType::Gift)) continue;
            const Json taken = player.Command(
                CommandId::TakeGift, Json::Object({{"guildId", guildId}, {"staminaId", message["staminaId"]}}));
            // Only a gift that the server really handed over counts, so one that is listed but
            // refused adds nothing.
            if (StateOf(taken) == 0) gold += message["helpCount"].AsInt();
        }
        // Leaving lets the same player call this again, as a join is refused to someone already in
        // a guild.
        EXPECT_EQ(StateOf(player.Command(CommandId::LeaveGuild, guild)), 0);
        return gold;
    }

    // A member of the fixture, so it outlives the servers that the test bodies start on it.
    TemporaryFolder data;
};

TEST_F(GuildServiceTest, TwoPlayersFoundJoinAskHelpAndCollectAcrossAKill) {
    // Held by pointer, so that a second process can take its place after the kill.
    auto server = std::make_unique<ServerProcess>(data.Path());
    GameServerCaller leader(server->Url()), helper(server->Url());
    leader.Register("Mira", GuildLevel);
    helper.Register("Nilo", GuildLevel);
    ASSERT_NE(leader.userId, helper.userId);
    // Login names the player's guild, which is how the same call shows after the restart that
    // membership was kept.
    EXPECT_EQ(leader.Command(CommandId::PlayerLogin)["guildId"].AsInt(), NoGuildId);

    const Json founded = leader.Command(
        CommandId::CreateGuild,
        Json::Object({{"guildName", "Harbour Cats"}, {"guildIcon", "cat"}, {"guildType", 1}, {"guildNeedLeve", 21}}));
    ASSERT_EQ(StateOf(founded), 0) << founded.ToString();
    const int guildId = founded["guildData"]["guildID"].AsInt();
    ASSERT_EQ(founded["guildData"]["guildPlayerList"].Items().size(), 1u);
    EXPECT_EQ(founded["guildData"]["guildPlayerList"].Items()[0]["guildJobType"].AsInt(), GuildLeaderJob);

    // The search ignores case and spaces and is content with a part: "harbourcat" finds "Harbour
    // Cats".
    const Json found = helper.Command(CommandId::SearchGuildList, Json::Object({{"searchStr", "harbourcat"}}));
    ASSERT_EQ(found["guildMiniDataList"].Items().size(), 1u) << found.ToString();
    const Json joined = helper.Command(CommandId::JoinGuild, Json::Object({{"guildId", guildId}}));
    ASSERT_EQ(StateOf(joined), 0) << joined.ToString();
    EXPECT_EQ(joined["guildData"]["number"].AsInt(), 2);
    EXPECT_EQ(joined["guildData"]["guildPlayerList"].Items().size(), 2u);

    const Json asked = leader.Command(CommandId::AskStamina, Json::Object({{"guildId", guildId}}));
    ASSERT_EQ(StateOf(asked), 0) << asked.ToString();
    const int askId = asked["staminaMsgData"]["staminaId"].AsInt();
    EXPECT_EQ(asked["staminaMsgData"]["MsgType"].AsInt(), 0);
    EXPECT_LE(asked["staminaMsgData"]["helpMaxCount"].AsInt(), 5);
    EXPECT_EQ(StateOf(leader.Command(CommandId::AskStamina, Json::Object({{"guildId", guildId}}))), 1)
        << "a second ask within the cool-down";
    const Json helped =
        helper.Command(CommandId::HelpStamina, Json::Object({{"guildId", guildId}, {"staminaId", askId}}));
    ASSERT_EQ(StateOf(helped), 0) << helped.ToString();
    // The ask keeps who has helped, and the next command shows that the same helper is turned
    // away.
    EXPECT_EQ(helped["staminaMsgData"]["helpUserIdList"], Json::Array({Json(helper.userId)}));
    EXPECT_EQ(
        StateOf(helper.Command(CommandId::HelpStamina, Json::Object({{"guildId", guildId}, {"staminaId", askId}}))), 1)
        << "a repeated help";

    // SIGKILL gives the server no chance to save on its way out, so all that is checked below must
    // have been stored while the commands were being answered.
    server->Kill();
    server = std::make_unique<ServerProcess>(data.Path());
    leader.MoveTo(server->Url());
    helper.MoveTo(server->Url());

    EXPECT_EQ(leader.Command(CommandId::PlayerLogin)["guildId"].AsInt(), guildId);
    EXPECT_EQ(helper.Command(CommandId::PlayerLogin)["guildId"].AsInt(), guildId);
    const Json messages = leader.Command(CommandId::StaminaMessages, Json::Object({{"guildId", guildId}}));
    ASSERT_EQ(StateOf(messages), 0) << messages.ToString();
    EXPECT_EQ(FindMessage(messages["guildStaminaMsgDataList"], leader.userId)["helpCount"].AsInt(), 1);
    // A closing Z would mark the time as UTC in ISO 8601; the server must send it without one.
    EXPECT_THAT(messages["EndStaminaTime"].AsString(), testing::Not(testing::EndsWith("Z")));

    const auto collect = [&](int count) {
        return leader.Command(CommandId::CollectStamina,
                              Json::Object({{"guildId", guildId}, {"staminaId", askId}, {"count", count}}));
    };
    // Asks for more than there is: 3 wanted and 1 help received give 1. That uses it up, so the
    // next collect is refused.
    const Json collected = collect(3);
    ASSERT_EQ(StateOf(collected), 0) << collected.ToString();
    EXPECT_EQ(collected["count"].AsInt(), 1) << "only one help came in";
    EXPECT_EQ(StateOf(collect(1)), 1) << "nothing is left to collect";
}

TEST_F(GuildServiceTest, LeaderLeavingPassesTheGuildOnAndTheLastOneDropsIt) {
    ServerProcess server(data.Path());
    GameServerCaller first(server.Url()), second(server.Url());
    first.Register("Suzu", GuildLevel);
    second.Register("Ren", GuildLevel);
    const int guildId = FoundAndJoin(first, second, "Bakers", "bread");
    ASSERT_EQ(StateOf(first.Command(CommandId::LeaveGuild, Json::Object({{"guildId", guildId}}))), 0);

    // Only a leader may change the configuration, so this success proves that the guild passed to
    // the second player.
    const Json renamed = second.Command(
        CommandId::ChangeGuildConfig,
        Json::Object({{"guildId", guildId}, {"guildName", "Bakers Two"}, {"guildType", 1}, {"guildNeedLeve", 25}}));
    ASSERT_EQ(StateOf(renamed), 0) << renamed.ToString();
    EXPECT_EQ(renamed["guildName"].AsString(), "Bakers Two");
    ASSERT_EQ(StateOf(second.Command(CommandId::LeaveGuild, Json::Object({{"guildId", guildId}}))), 0);
    // Anyone may look at a guild that exists, so a refusal here means that it is gone, not that
    // the first player has left it.
    EXPECT_EQ(StateOf(first.Command(CommandId::GetGuild, Json::Object({{"guildId", guildId}}))), 1);
}

TEST_F(GuildServiceTest, TheWelcomeGiftComesOncePerGuildEver) {
    ServerProcess server(data.Path());
    GameServerCaller player(server.Url());
    player.Register("Kai", GuildLevel);
    const int guildId = SampleGuild(player);
    EXPECT_GT(JoinTakeAndLeave(player, guildId), 0);
    // Leaving must not wipe the record of the greeting, or a player could collect gold by joining
    // over and over.
    EXPECT_EQ(JoinTakeAndLeave(player, guildId), 0) << "joining again";
}

// Such a store knew nothing of who had been greeted where, only of the gifts still held.
TEST_F(GuildServiceTest, AStoreFromBeforeGreetingsWereKeptCountsItsGiftsAsGreetings) {
    auto server = std::make_unique<ServerProcess>(data.Path());
    GameServerCaller player(server->Url());
    player.Register("Kai", GuildLevel);
    const int guildId = SampleGuild(player);
    // Joins without taking the gift, so that the store still holds it when the server is killed.
    ASSERT_EQ(StateOf(player.Command(CommandId::JoinGuild, Json::Object({{"guildId", guildId}}))), 0);
    server->Kill();
    {
        // Opened only once the server is dead, and closed by the end of this block before the next
        // one starts on the same file.
        Database store(data.Path() / "server.sqlite");
        // Without the table and with version 0, the store looks like one written before greetings
        // were kept.
        store.RunScript("DROP TABLE IF EXISTS greetings; PRAGMA user_version = 0");
    }

    server = std::make_unique<ServerProcess>(data.Path());
    player.MoveTo(server->Url());
    const Json messages = player.Command(CommandId::StaminaMessages, Json::Object({{"guildId", guildId}}));
    ASSERT_EQ(StateOf(messages), 0) << "the store loads";
    // JoinTakeAndLeave begins with a join, so the player must be out of the guild first.
    ASSERT_EQ(StateOf(player.Command(CommandId::LeaveGuild, Json::Object({{"guildId", guildId}}))), 0);
    // No gold: the gift held at the restart counts as this guild's greeting.
    EXPECT_EQ(JoinTakeAndLeave(player, guildId), 0);
}

// A game that waits 2 s for a hung server gives up, tells the player that nothing happened and closes the connection.
// The server that wakes later must not carry out what it was asked.
TEST_F(GuildServiceTest, ACommandGivenUpWhileTheServerHungIsNotCarriedOut) {
    ServerProcess server(data.Path());
    GameServerCaller asker(server.Url()), helper(server.Url());
    asker.Register("Mira", GuildLevel);
    helper.Register("Nilo", GuildLevel);
    const int guildId = FoundAndJoin(asker, helper, "Night Owls", "owl");
    const Json asked = asker.Command(CommandId::AskStamina, Json::Object({{"guildId", guildId}}));
    ASSERT_EQ(StateOf(asked), 0) << asked.ToString();
    // These packets go out without Command, which would add the account, so accoundStr is put in
    // by hand.
    const Json help = Json::Object(
        {{"guildId", guildId}, {"staminaId", asked["staminaMsgData"]["staminaId"]}, {"accoundStr", helper.account}});
    const Json ask = Json::Object({{"guildId", guildId}, {"accoundStr", helper.account}});

    server.Pause();
    const int port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
    // Command would wait for an answer that a stopped server cannot give. The packet is therefore
    // built here: the id's bytes, six zero bytes, then the JSON.
    for (const auto& [id, request] : {std::pair{CommandId::HelpStamina, help}, std::pair{CommandId::AskStamina, ask}}) {
        const std::string body = intToBytes(id) + std::string(6, '\0') + request.ToString();
        // The client is a temporary that ends with this statement, so each connection is given up
        // while the server still stands.
        LoopbackClient(port).Send(
            fmt::format("POST /guild HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
    }
    server.Resume();
    // Long enough for the server to have read both, had it kept them.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    const Json messages = asker.Command(CommandId::StaminaMessages, Json::Object({{"guildId", guildId}}));
    EXPECT_EQ(FindMessage(messages["guildStaminaMsgDataList"], asker.userId)["helpCount"].AsInt(), 0);
    EXPECT_EQ(FindMessage(messages["guildStaminaMsgDataList"], helper.userId), Json()) << "no ask was posted";
    // Had the abandoned help been carried out, this one would be refused as a repeat; the ask
    // below would likewise meet the cool-down.
    EXPECT_EQ(StateOf(helper.Command(CommandId::HelpStamina, help)), 0) << "the help is still the helper's to give";
    EXPECT_EQ(StateOf(helper.Command(CommandId::AskStamina, ask)), 0) << "no cool-down began";
}

}  // namespace
}  // namespace Tolva
