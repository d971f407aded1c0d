/*
 * Checks the bytes of a command packet both ways: what a request record turns into, and what is
 * read back from an answer. A request is a four-byte id, six zero bytes and ASCII JSON, while an
 * answer is the id and then JSON at once. Reading has two steps: taking the packet apart logs a
 * body that is too short and doesn't throw, while unpacking its JSON into a record logs and throws
 * when the JSON doesn't fit. The log is checked as well, since both steps write to it.
 */
#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "core/GData.h"
#include "core/GameLog.h"
#include "core/Global.h"
#include "data/player/RoleData.h"
#include "net/command/NetHttpPacket.h"
#include "net/records/Requests.h"
#include "net/records/Responses.h"
#include "net/records/TeamRecords.h"
#include "tests/net/NetTest.h"

namespace Tolva {
namespace {

using namespace std::string_literals;

// Request records copy the account when they are made, so a player has to be in place before a
// test builds one.
class CommandPacketTest : public NetTest {
protected:
    CommandPacketTest() {
        Global::Data = std::make_unique<GData>();
        Global::Data->roleData = std::make_shared<RoleData>();
        Player().accoundStr = "abc";
    }
};

TEST_F(CommandPacketTest, RequestIsIdSixZeroBytesAndAsciiJson) {
    const NetHttpPacket packet(CommandId::RandomGuildList, GetRandomGuildListRequest());
    EXPECT_EQ(packet.SendBody(), "\x00\x00\x03\xF2\0\0\0\0\0\0{\"accoundStr\":\"abc\"}"s);
    // 4 bytes of id, 6 zero bytes and 20 characters of JSON.
    EXPECT_EQ(packet.SendBody().size(), 30u);

    ToCreateGuildRequest create;
    create.guildName = "港の猫";
    const std::string body = NetHttpPacket(CommandId::CreateGuild, create).SendBody();
    EXPECT_THAT(body, testing::HasSubstr(R"("guildName":"\u6E2F\u306E\u732B")"));
    // The head is left out because its zero bytes would fail the range. Any byte of raw UTF-8
    // would fail it too, so this shows that the name went out as escapes only.
    EXPECT_TRUE(std::ranges::all_of(body.substr(RequestHeadBytes), [](char c) { return c > 0 && c < 0x7F; }));
}

TEST_F(CommandPacketTest, AnUnsetTextGoesOutAsNullAndASetOneAsItsText) {
    const std::string head = "\x00\x00\x03\xF3\0\0\0\0\0\0"s;
    // The search text starts unset, which is not the same as empty: unset gives null, empty gives
    // a pair of quotes. The member is sent in both cases.
    GetSearchGuildListRequest search;
    EXPECT_EQ(NetHttpPacket(CommandId::SearchGuildList, search).SendBody(),
              head + R"({"searchStr":null,"accoundStr":"abc"})");
    search.searchStr = "";
    EXPECT_EQ(NetHttpPacket(CommandId::SearchGuildList, search).SendBody(),
              head + R"({"searchStr":"","accoundStr":"abc"})");
    search.searchStr = "Whales";
    EXPECT_EQ(NetHttpPacket(CommandId::SearchGuildList, search).SendBody(),
              head + R"({"searchStr":"Whales","accoundStr":"abc"})");
    EXPECT_THAT(NetHttpPacket(CommandId::ChangeGuildConfig, ChangeGuildConfigRequest()).PacketString,
                testing::HasSubstr(R"("guildName":null)"));
}

TEST_F(CommandPacketTest, RecordTakesTheAccountWhenMade) {
    const NetRequest before;
    // The account changes after the record is made and before the packet is, and the packet still
    // says abc. So it takes the record's copy and doesn't ask the player again.
    Player().accoundStr = "new";
    EXPECT_EQ(NetHttpPacket(CommandId::TeamLevelClear, before).PacketString, R"({"accoundStr":"abc"})");
}

TEST_F(CommandPacketTest, IdOnlyRequestIsTenBytesAndLogsNull) {
    // Set before the packet is made, because the line is written during construction, and at debug
    // level.
    GameLog::Level = LogLevel::Debug;
    const NetHttpPacket packet(CommandId::ReddotList);
    // Without a record the body ends after the head: 0x042E is 4 * 256 + 46 = 1070, then six zero
    // bytes.
    EXPECT_EQ(packet.SendBody(), "\x00\x00\x04\x2E\0\0\0\0\0\0"s);
    EXPECT_EQ(CountLines("【发送】 协议ID：1070 消息体：NULL"), 1);
}

TEST_F(CommandPacketTest, AnswerIsIdThenJson) {
    const NetHttpPacket empty = NetHttpPacket::FromAnswer("\x00\x00\x04\x1E"s);
    EXPECT_EQ(empty.CmdId, CommandId::CollectStamina);
    EXPECT_EQ(empty.PacketString, "");
    // The id is a signed 32-bit number, so four bytes of 0xFF read as -1. That is also the value a
    // packet keeps when its id can't be read.
    EXPECT_EQ(NetHttpPacket::FromAnswer("\xFF\xFF\xFF\xFF{}").CmdId, -1);

    const auto answer = NetHttpPacket::FromAnswer("\x00\x00\x04\x1E"s +
                                                  R"({"state":0,"errorStr":null,"staminaId":7,"count":3,"more":1})")
                            .UnpackMessage<GetSendStaminaMessageResponse>();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->staminaId, 7);
    EXPECT_EQ(answer->count, 3);
    EXPECT_EQ(
        NetHttpPacket::FromAnswer("\x00\x00\x03\xE9{\"userId\":5}"s).UnpackMessage<GamePlayerLoginResponse>()->userId,
        5);
    // JSON that is just null reads without a fault but gives no record, so a caller has to test
    // the result before using it.
    EXPECT_FALSE(NetHttpPacket::FromAnswer("\x00\x00\x03\xE9null"s).UnpackMessage<NetResponse>());
}

TEST_F(CommandPacketTest, AnAnswersMissingOrNullListIsToldApartFromAnEmptyOne) {
    // The list comes back as an optional: no value for a missing or null member, a value of size
    // zero for []. A caller that treats them alike loses that difference.
    const auto list = [](std::string_view json) {
        return NetHttpPacket::FromAnswer("\x00\x00\x03\xF3"s + std::string(json))
            .UnpackMessage<GetSearchGuildListResponse>()
            ->guildMiniDataList;
    };
    EXPECT_FALSE(list(R"({"state":0,"errorStr":null})"));
    EXPECT_FALSE(list(R"({"state":0,"errorStr":null,"guildMiniDataList":null})"));
    const auto empty = list(R"({"state":0,"errorStr":null,"guildMiniDataList":[]})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());

    const auto guild = [](std::string_view json) {
        return NetHttpPacket::FromAnswer("\x00\x00\x03\xFF"s + std::string(json))
            .UnpackMessage<ToGetGuildResponse>()
            ->guildData;
    };
    EXPECT_FALSE(guild(R"({"state":0})"));
    // The same holds one level down: the guild is there with its id 3, while its player list, left
    // out of the JSON, has no value.
    const std::optional<GuildData> without = guild(R"({"state":0,"guildData":{"guildID":3}})");
    ASSERT_TRUE(without);
    EXPECT_EQ(without->guildID, 3);
    EXPECT_FALSE(without->guildPlayerList);
    EXPECT_TRUE(guild(R"({"state":0,"guildData":{"guildID":3,"guildPlayerList":[]}})")->guildPlayerList);
    EXPECT_FALSE(
        NetHttpPacket::FromAnswer("\x00\x00\x03\xFF{\"errorStr\":null}"s).UnpackMessage<NetResponse>()->errorStr);
}

// Null fills only a text or a list (or a record that an answer may leave out); a number, a date or anything inside a
// list fails to read, as a value of another kind does.
TEST_F(CommandPacketTest, AnAnswerTakesNullOnlyInItsTextsAndLists) {
    // The pointer only tells the lambda its type T and is never followed, so null will do. The id
    // in front is the same for all records, because the type to read comes from T and not from the
    // id. False covers both a fault and an answer without a record.
    const auto reads = []<class T>(T*, std::string_view json) {
        try {
            return NetHttpPacket::FromAnswer("\x00\x00\x04\x1E"s + std::string(json)).UnpackMessage<T>().has_value();
        } catch (const Fault&) {
            return false;
        }
    };
    const auto base = [&](std::string_view json) { return reads((NetResponse*)nullptr, json); };
    const auto login = [&](std::string_view json) { return reads((GamePlayerLoginResponse*)nullptr, json); };
    const auto collect = [&](std::string_view json) { return reads((GetSendStaminaMessageResponse*)nullptr, json); };
    const auto messages = [&](std::string_view json) { return reads((SendGetStaminaMessageResponse*)nullptr, json); };
    const auto ask = [&](std::string_view json) { return reads((SendNeedStaminaMessageResponse*)nullptr, json); };
    const auto guild = [&](std::string_view json) { return reads((ToGetGuildResponse*)nullptr, json); };
    const auto team = [&](std::string_view json) { return reads((TuanDuiActData*)nullptr, json); };
    struct Case {
        std::function<bool(std::string_view)> read;
        std::string json;
        bool reads;
    };
    // Refused cases come first, then the ones that read. Note the last guild case: a null name
    // inside a list entry is fine, because it is the entry itself that may not be null.
    const Case cases[] = {
        // 32-bit and 64-bit numbers, dates and the kinds of a message.
        {base, R"({"state":null,"errorStr":"x"})", false},
        {collect, R"({"state":0,"staminaId":7,"count":null})", false},
        {login, R"({"state":0,"userId":null,"guildId":3})", false},
        {login, R"({"state":0,"userId":5,"guildId":null})", false},
        {messages, R"({"state":0,"EndStaminaTime":null})", false},
        {ask, R"({"state":0,"staminaMsgData":{"MsgType":null}})", false},
        {ask, R"({"state":0,"staminaMsgData":{"sendTime":null}})", false},
        {guild, R"({"state":0,"guildData":{"guildID":null}})", false},
        // Inside a list, whatever the list holds.
        {ask, R"({"state":0,"staminaMsgData":{"helpUserIdList":[1,null]}})", false},
        {guild, R"({"state":0,"guildData":{"guildPlayerList":[null]}})", false},
        {team, R"({"GetAwardList":[null]})", false},
        // Texts and lists, and the records that an answer may leave out.
        {base, R"({"state":0,"errorStr":null})", true},
        {messages, R"({"state":0,"EndStaminaTime":"2030-01-01T00:00:00","guildStaminaMsgDataList":null})", true},
        {ask, R"({"state":0,"staminaMsgData":null})", true},
        {ask, R"({"state":0,"staminaMsgData":{"playerName":null,"helpUserIdList":null}})", true},
        {guild, R"({"state":0,"guildData":{"guildName":null,"guildPlayerList":[{"name":null}]}})", true},
        {team, R"({"GuildName":null,"GetAwardList":null,"Lists":null})", true},
    };
    for (const Case& c : cases) {
        lines.clear();
        EXPECT_EQ(c.read(c.json), c.reads) << c.json;
        // A refusal must log exactly one line and a good read none, which also tells a fault apart
        // from a record that is merely absent.
        EXPECT_EQ(CountLines("[ERROR UnpackMessage]"), c.reads ? 0 : 1) << c.json;
    }
}

TEST_F(CommandPacketTest, AnswerTooShortForItsIdIsLoggedAndLeftUnset) {
    // Two bytes are fewer than the four of an id. The text then stays at the word NULL, unlike an
    // answer with only an id, whose text is empty.
    const NetHttpPacket packet = NetHttpPacket::FromAnswer("\x00\x01"s);
    EXPECT_EQ(packet.CmdId, -1);
    EXPECT_EQ(packet.PacketString, "NULL");
    EXPECT_EQ(CountLines("[ERROR getNetHttpPacket] : Error: "), 1);
    EXPECT_EQ(CountLines("[ERROR getNetHttpPacket] : StackTrace: "), 1);
}

TEST_F(CommandPacketTest, UnreadableAnswerLogsAndThrows) {
    // The id is whole and the JSON well formed, but a text stands where a number belongs, so the
    // packet is made without trouble and only the unpacking fails.
    const NetHttpPacket packet = NetHttpPacket::FromAnswer("\x00\x00\x03\xE9{\"guildId\":\"x\"}"s);
    EXPECT_THROW(packet.UnpackMessage<GamePlayerLoginResponse>(), Fault);
    EXPECT_EQ(CountLines("[ERROR UnpackMessage]"), 1);
}

TEST_F(CommandPacketTest, LogLinesHideTheAccount) {
    // At debug level the packets' lines are written, so there is something to search for the
    // accounts.
    GameLog::Level = LogLevel::Debug;
    NetHttpPacket(CommandId::PlayerLogin, GamePlayerLoginRequest());
    NetHttpPacket::FromAnswer("\x00\x00\x03\xE9"s + R"({"oldAccount":"old1","newAccount":"new1"})");
    for (const std::string& line : lines) {
        EXPECT_THAT(line, testing::Not(testing::AnyOf(testing::HasSubstr("abc"), testing::HasSubstr("old1"),
                                                      testing::HasSubstr("new1"))));
    }
    // Proves that the request was logged, with its account masked. Without this the loop above
    // would also pass on an empty log.
    EXPECT_EQ(CountLines(R"("accoundStr":"***")"), 1);
}

}  // namespace
}  // namespace Tolva
