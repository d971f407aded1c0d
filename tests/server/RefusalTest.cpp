/*
 * Sends the server what it must turn down, from broken packets and foreign ids to forbidden edits
 * and unfit texts, and checks that nothing changed. The fixture starts a server with a guild of
 * two, Mira as leader and Nilo as member, while Ren stays outside. Most tests make their bad
 * request and then read the guild or the mail again through an honest call, since a refusal alone
 * would not show that the data was left as it was. A refusal normally travels as state 1 inside an
 * HTTP 200 answer; other HTTP statuses appear only for oversized bodies and unpublished paths.
 */
#include <random>

#include <gmock/gmock.h>
#include <httplib.h>

#include "app/GameOptions.h"
#include "engine/base/Files.h"
#include "net/records/CommandId.h"
#include "tests/server/GameServerCaller.h"
#include "tests/server/ServerProcess.h"
#include "tests/support/CleanRunTest.h"

namespace Tolva {
namespace {

using namespace std::string_literals;

constexpr int Refused = 1;
// Above the guild's entry level of 21 and below the story's last level of 60; the level test
// relies on both sides.
constexpr int GuildLevel = 30;

int StateOf(const Json& answer) {
    return answer["state"].AsInt();
}

class RefusalTest : public CleanRunTest {
protected:
    // The join comes last, as it needs the id of the new guild. Tests count on its result: number
    // is 2, with Mira at index 0 of guildPlayerList and Nilo at index 1.
    RefusalTest() : server(data.Path()), owner(server.Url()), member(server.Url()), stranger(server.Url()) {
        owner.Register("Mira", GuildLevel);
        member.Register("Nilo", GuildLevel);
        stranger.Register("Ren", GuildLevel);
        guildId = owner
                      .Command(CommandId::CreateGuild, Json::Object({{"guildName", "Lighthouse"},
                                                                     {"guildIcon", "lamp"},
                                                                     {"guildType", 1},
                                                                     {"guildNeedLeve", 21}}))["guildData"]["guildID"]
                      .AsInt();
        member.Command(CommandId::JoinGuild, Json::Object({{"guildId", guildId}}));
    }

    // The answer of a packet that the game would never send.
    Json RawCommand(const std::string& body) const {
        // Post sends the body as it is, while Command would add an account and fail the test when
        // the id is not echoed.
        const auto [status, answer] = owner.Post("/guild", body);
        EXPECT_EQ(status, 200);
        // The JSON starts behind a head of AnswerHeadBytes. An answer too short for the head, or
        // with unreadable JSON behind it, gives null.
        return answer.size() < AnswerHeadBytes ? Json()
                                               : Json::TryParse(answer.substr(AnswerHeadBytes)).value_or(Json());
    }
    // Asks the server anew on each call, so a test sees the guild as it stands after the refused
    // request.
    Json Guild() const { return owner.Command(CommandId::GetGuild, Json::Object({{"guildId", guildId}}))["guildData"]; }
    int MailCount(const GameServerCaller& caller) const {
        return static_cast<int>(
            caller.Get("/get_mail", fmt::format("user_id={}&account={}", caller.userId, caller.account))["emailList"]
                .Items()
                .size());
    }

    // Members are built in this order, whatever the constructor's list says: the server needs the
    // folder, and the callers need the server's address.
    TemporaryFolder data;
    ServerProcess server;
    GameServerCaller owner, member, stranger;
    int guildId = 0;
};

TEST_F(RefusalTest, MalformedPacketsAreRefusedWithTheirId) {
    // A well-formed start of a packet: the id's bytes and then six zero bytes, the gap that the
    // "no gap" case cuts to two.
    const std::string head = intToBytes(CommandId::PlayerLogin) + std::string(6, '\0');
    const std::string account = fmt::format(R"({{"accoundStr":"{}"}})", owner.account);
    struct Case {
        const char* name;
        std::string body;
    };
    // The cases get further in one by one: too short for an id, too short for the gap, unreadable
    // JSON, JSON of the wrong kind, and at last sound packets whose command is not served. The s
    // suffix keeps the zero bytes, at which a plain literal would end.
    for (const Case& c : std::vector<Case>{
             {"no id", "\x00\x03"s},
             {"no gap", intToBytes(CommandId::PlayerLogin) + "\0\0"s},
             {"bad JSON", head + "{\"accoundStr\":"},
             {"JSON that is no object", head + "[1,2]"},
             {"unknown command", intToBytes(4242) + std::string(6, '\0') + account},
             {"team ranking, never sent", intToBytes(CommandId::TeamView) + std::string(6, '\0') + account}}) {
        SCOPED_TRACE(c.name);
        const Json answer = RawCommand(c.body);
        EXPECT_EQ(answer["state"].AsInt(), Refused) << answer.ToString();
        EXPECT_FALSE(answer["errorStr"].Text().empty());
    }
    // RawCommand drops the head, so the packet is posted once more to see that even an unknown id,
    // 4242, comes back at its start.
    const auto [status, answer] = owner.Post("/guild", intToBytes(4242) + std::string(6, '\0') + account);
    EXPECT_EQ(bytesToInt(answer, 0), 4242);
    EXPECT_EQ(owner.Command(CommandId::PlayerLogin)["guildId"].AsInt(), guildId) << "the server still answers";
}

TEST_F(RefusalTest, BadJsonOnTheOtherRoutesIsRefused) {
    for (const char* route : {"/update_player", "/cloud/save", "/cloud/load"}) {
        // Cut-off JSON, no body, an array, and a sound object that names no account.
        for (const std::string body : {"{\"accoundStr\":", "", "[]", "{\"table\":\"other\",\"key\":\"x\"}"}) {
            const auto [status, answer] = owner.Post(route, body);
            EXPECT_EQ(status, 200) << route;
            // These routes answer with bare JSON and no head, so the whole body is parsed.
            EXPECT_EQ(Json::Parse(answer)["state"].AsInt(), Refused) << route << " " << body;
        }
    }
    EXPECT_EQ(owner.UpdatePlayer("Mira", GuildLevel)["state"].AsInt(), 0);
}

TEST_F(RefusalTest, RandomPacketsNeitherChangeNorStopAnything) {
    // The fixed seed gives the same packets on every run, so a failure can be repeated from its
    // index i.
    std::mt19937 random(7);
    // LeaveGuild would lower the member count if it were carried out, which the last check would
    // show.
    const std::string head = intToBytes(CommandId::LeaveGuild) + std::string(6, '\0');
    for (int i = 0; i < 200; ++i) {
        // From 0 to 63 bytes, so empty and very short packets occur too.
        std::string noise(random() % 64, '\0');
        for (char& byte : noise) byte = static_cast<char>(random());
        // Half of them behind a real head, so that they reach the JSON reader.
        const auto [status, answer] = owner.Post("/guild", i % 2 ? head + noise : noise);
        ASSERT_EQ(status, 200) << i;
        ASSERT_GE(answer.size(), AnswerHeadBytes);
    }
    EXPECT_EQ(Guild()["number"].AsInt(), 2);
}

TEST_F(RefusalTest, UnknownAccountsAreRefusedWithoutWipingTheSave) {
    for (const std::string account : {"", "0", "not-an-account"}) {
        // Never registered: the account is set by hand, and userId stays 0.
        GameServerCaller nobody(server.Url());
        nobody.account = account;
        EXPECT_EQ(nobody.Command(CommandId::PlayerLogin)["state"].AsInt(), Refused) << account;
        EXPECT_EQ(nobody.Get("/get_mail", "user_id=0&account=" + account)["state"].AsInt(), Refused);
    }
    // An account that is not known has its own state on this route, 5 instead of Refused.
    EXPECT_EQ(owner.Get("/register", "account=unknown&zoneId=EN&deviceInfo=x")["state"].AsInt(), 5);
}

TEST_F(RefusalTest, OversizedBodyIsTurnedAwayAndTheServerGoesOn) {
    // 3 << 20 is 3,145,728 bytes. The refusal comes as an HTTP status, before any command is read.
    const auto [status, answer] = owner.Post("/guild", std::string(3 << 20, 'x'));
    EXPECT_EQ(status, 413);
    EXPECT_EQ(owner.Command(CommandId::PlayerLogin)["state"].AsInt(), 0);
}

TEST_F(RefusalTest, PathsOutsideThePublishedFilesAreNotFound) {
    httplib::Client client(server.Url());
    // Shows first that published files are served at all; otherwise the 404s below would prove
    // nothing.
    ASSERT_EQ(client.Get("/puzzle_test_en/Version.json")->status, 200);
    // Climbing out is tried with plain dots, encoded dots, encoded slashes and a zero byte. The
    // second path would lead back to the very file just fetched, and is still not found.
    for (const char* path :
         {"/puzzle_test_en/../../../../etc/passwd", "/puzzle_test_en/WMResFile/../Version.json",
          "/puzzle_test_en/%2E%2E/%2E%2E/etc/passwd", "/puzzle_test_en/WMResFile/..%2F..%2Fserver.sqlite",
          "/puzzle_test_en/WMResFile/%00x.ab"}) {
        const auto result = client.Get(path);
        // The result is empty when no answer came, so this must hold before the status is read.
        ASSERT_TRUE(result) << path;
        EXPECT_EQ(result->status, 404) << path;
    }
}

TEST_F(RefusalTest, AnotherPlayersUserIdOpensNoMail) {
    const int before = MailCount(member);
    ASSERT_GT(before, 0) << "every new player has a welcome mail";
    // The account is the owner's own and valid; only the user id belongs to someone else. The
    // server has to compare the two.
    const Json list = owner.Get("/get_mail", fmt::format("user_id={}&account={}", member.userId, owner.account));
    EXPECT_EQ(list["state"].AsInt(), Refused);
    const Json claim = owner.Get("/receiving_mails", fmt::format("user_id={}&account={}&mail_ids=1,2,3,4,5,6,7,8,9,10",
                                                                 member.userId, owner.account));
    EXPECT_EQ(claim["state"].AsInt(), Refused);
    EXPECT_EQ(MailCount(member), before);

    // The copy keeps the owner's account and address, so that the user id alone is false.
    GameServerCaller impostor = owner;
    impostor.userId = member.userId;
    EXPECT_EQ(impostor.UpdatePlayer("Hacked", 99)["state"].AsInt(), Refused);
    EXPECT_EQ(Guild()["guildPlayerList"].Items().at(1)["name"].AsString(), "Nilo");
}

TEST_F(RefusalTest, OnlyTheLeaderEditsAndOnlyMembersAct) {
    // Name and level differ from the guild's "Lighthouse" and 21, so a change let through would
    // show below.
    const Json rename =
        Json::Object({{"guildId", guildId}, {"guildName", "Taken Over"}, {"guildType", 0}, {"guildNeedLeve", 40}});
    EXPECT_EQ(member.Command(CommandId::ChangeGuildConfig, rename)["state"].AsInt(), Refused);
    EXPECT_EQ(stranger.Command(CommandId::ChangeGuildConfig, rename)["state"].AsInt(), Refused);
    EXPECT_EQ(member
                  .Command(CommandId::ChangeGuildNotice,
                           Json::Object({{"guildId", guildId}, {"guildNoticeStr", "mine now"}}))["state"]
                  .AsInt(),
              Refused);
    const Json guild = Guild();
    EXPECT_EQ(guild["guildName"].AsString(), "Lighthouse");
    EXPECT_EQ(guild["guildAddLevel"].AsInt(), 21);
    EXPECT_EQ(guild["guildDetail"].AsString(), "");

    // The stranger is in no guild. The count read afterwards shows that the refused leave took
    // nobody out.
    EXPECT_EQ(stranger.Command(CommandId::AskStamina, Json::Object({{"guildId", guildId}}))["state"].AsInt(), Refused);
    EXPECT_EQ(stranger.Command(CommandId::LeaveGuild, Json::Object({{"guildId", guildId}}))["state"].AsInt(), Refused);
    EXPECT_EQ(Guild()["number"].AsInt(), 2);
    EXPECT_EQ(stranger.Command(CommandId::GetGuild, Json::Object({{"guildId", guildId}}))["state"].AsInt(), 0)
        << "anyone may look at a guild";
}

// The game sends a text that it never set as null, which reads as an empty one.
TEST_F(RefusalTest, ANullTextReadsAsEmpty) {
    const auto notice = [&](Json text) {
        return owner.Command(CommandId::ChangeGuildNotice,
                             Json::Object({{"guildId", guildId}, {"guildNoticeStr", std::move(text)}}));
    };
    // A text is set first, so that the empty one found later must come from the null.
    ASSERT_EQ(StateOf(notice("Welcome")), 0);
    const Json cleared = notice(Json());
    EXPECT_EQ(StateOf(cleared), 0);
    // The answer holds an empty string, not the null that was sent.
    EXPECT_EQ(cleared["guildNoticeStr"], Json(""));
    EXPECT_EQ(Guild()["guildDetail"].AsString(), "");
    EXPECT_EQ(StateOf(owner.Command(CommandId::SearchGuildList, Json::Object({{"searchStr", Json()}}))), Refused)
        << "as an empty search is";
}

TEST_F(RefusalTest, JoiningIsRefusedWhenAlreadyInOrUnderTheLevel) {
    EXPECT_EQ(member.Command(CommandId::JoinGuild, Json::Object({{"guildId", guildId}}))["state"].AsInt(), Refused);
    GameServerCaller beginner(server.Url());
    // One below the 21 that the guild asks for.
    beginner.Register("Kai", 20);
    EXPECT_EQ(beginner.Command(CommandId::JoinGuild, Json::Object({{"guildId", guildId}}))["state"].AsInt(), Refused);
    EXPECT_EQ(Guild()["number"].AsInt(), 2);
}

TEST_F(RefusalTest, ALevelPastTheGamesLastIsRefused) {
    const int last = Json::Parse(Files::Read(PackageFolder() / "en/Files/Server/Story.json"))["lastLevel"].AsInt();
    ASSERT_EQ(last, 60) << "the story's last level, as the packer found it";
    const int finished = last + 1;  // Where a player stands who has cleared every level.
    // Index 0 is the owner, whose level the cases below change.
    const auto levelShown = [&] { return Guild()["guildPlayerList"].Items().at(0)["level"].AsInt(); };
    struct Case {
        int level;
        int state;
        int shown;
    };
    // The order matters, as each shown level builds on the case before. With 60 as the last level,
    // 62 and the largest int are refused and 30 stays; 60 and 61 are taken; the final 30 is
    // accepted, yet 61 stays, because a level never goes down.
    for (const Case& c : {Case{finished + 1, Refused, GuildLevel}, Case{2'147'483'647, Refused, GuildLevel},
                          Case{last, 0, last}, Case{finished, 0, finished}, Case{GuildLevel, 0, finished}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(StateOf(owner.UpdatePlayer("Mira", c.level)), c.state);
        EXPECT_EQ(levelShown(), c.shown);
    }
}

// A name must show something, and no text that others see may hold a control character; a notice has lines.
TEST_F(RefusalTest, GuildNamesAndNoticesShowWhatTheySay) {
    struct Case {
        const char* name;
        std::string text;
        bool asName;
        bool asNotice;
    };
    // A line break parts the two rules: fine in a notice, refused in a name. The last text is
    // split in two because D is a hex digit and would otherwise be read into the escape before it.
    for (const Case& c :
         std::vector<Case>{{"plain", "Quiet Cats", true, true},
                           {"Japanese", "静かな猫", true, true},
                           {"joined emoji", "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8D\xB3 Cooks", true, true},
                           {"zero-width space only", "\xE2\x80\x8B", false, true},
                           {"spaces only", " \xE3\x80\x80 ", false, true},
                           {"a lone combining mark", "\xCC\x81", false, true},
                           {"line break", "Two\nlines", false, true},
                           {"NUL", "Cats\0Dogs"s, false, false},
                           {"tab", "Cats\tDogs", false, false},
                           {"carriage return", "Cats\rDogs", false, false},
                           {"delete", "Cats\x7F", false, false},
                           {"next line, from the upper controls",
                            "Cats\xC2\x85"
                            "Dogs",
                            false, false}}) {
        SCOPED_TRACE(c.name);
        const Json named = stranger.Command(
            CommandId::CreateGuild,
            Json::Object({{"guildName", c.text}, {"guildIcon", "cat"}, {"guildType", 1}, {"guildNeedLeve", 21}}));
        EXPECT_EQ(StateOf(named), c.asName ? 0 : Refused) << named.ToString();
        // The stranger must be out of any guild before founding one in the next case.
        if (StateOf(named) == 0) {
            stranger.Command(CommandId::LeaveGuild, Json::Object({{"guildId", named["guildData"]["guildID"]}}));
        }
        const Json notice = owner.Command(CommandId::ChangeGuildNotice,
                                          Json::Object({{"guildId", guildId}, {"guildNoticeStr", c.text}}));
        EXPECT_EQ(StateOf(notice), c.asNotice ? 0 : Refused) << notice.ToString();
        // A refused notice must leave the earlier one standing, so the comparison has to be false
        // then as well as true for an accepted one.
        EXPECT_EQ(Guild()["guildDetail"].AsString() == c.text, c.asNotice);
    }
}

}  // namespace
}  // namespace Tolva
