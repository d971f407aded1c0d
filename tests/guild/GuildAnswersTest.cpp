// Answers that leave out what they carry: a missing list is handled as one with nothing in it, an answer about a
// guild without the guild changes nothing, and a null where a number belongs does not read.
#include "engine/base/Log.h"
#include "net/command/NetHttpPacket.h"
#include "net/command/NetWorkHttp.h"
#include "net/records/CommandId.h"
#include "tests/guild/GuildTest.h"

namespace Tolva {
namespace {

// Hands made-up server answers to the game's own command handler and checks what they leave in the
// guild globals, the player's values and the screen. Answer joins a command id and a JSON text
// into one packet, has it processed and lets half a second pass. The tests first bring a level 21
// player to the open guild tab, so the parts that an answer could change are already there.
// Refused answers are counted by their error lines, through a log listener.
class GuildAnswersTest : public GuildTest {
protected:
    void Answer(int id, const std::string& json) {
        // The id goes in front with its highest byte first: 258 becomes the bytes 0, 0, 1, 2.
        // Listing the four characters fixes the length, so zero bytes stay in the string.
        const std::string head{static_cast<char>(id >> 24), static_cast<char>(id >> 16), static_cast<char>(id >> 8),
                               static_cast<char>(id)};
        Zone().commands.ProcessNetTcpCommand({.packet = NetHttpPacket::FromAnswer(head + json)});
        Do("wait 0.5");
    }
};

TEST_F(GuildAnswersTest, AListLeftOutShowsNothingAndAGuildWithoutMembersKeepsThePlayersRole) {
    Home(21);
    OpenGuildTab();
    ASSERT_TRUE(IsShown("GameMainUI.GuildRow[0]"));
    Answer(CommandId::RandomGuildList, R"({"state":0,"errorStr":null})");
    EXPECT_FALSE(IsShown("GameMainUI.GuildRow[0]"));

    Do({"tap GameMainUI.GuildSearchGuildListBtn", "wait 0.5"});
    for (const std::string answer : {R"({"state":0,"errorStr":null})", R"({"state":0,"guildMiniDataList":[]})"}) {
        // A filled list hides the notice before each answer, so the second round cannot pass on
        // what the first one left.
        Answer(CommandId::SearchGuildList, R"({"state":0,"guildMiniDataList":[{"guildID":1}]})");
        ASSERT_FALSE(IsShown("GameMainUI.SearchNoOneObj"));
        Answer(CommandId::SearchGuildList, answer);
        EXPECT_TRUE(IsShown("GameMainUI.SearchNoOneObj")) << answer;
        EXPECT_FALSE(IsShown("GameMainUI.SearchRow[0]")) << answer;
    }

    // The guild below comes without a member list to read the player's role and join time from, so
    // both values set here must outlive the answer.
    Global::CurGuildJobType = GuildLeaderJob;
    Global::CurGuildJoinTime = DateTime(2030, 1, 2);
    Answer(CommandId::JoinGuild, R"({"state":0,"guildData":{"guildID":5,"guildName":"Gulls"}})");
    EXPECT_EQ(Global::CurGuildId, 5);
    ASSERT_TRUE(Global::CurGuildData);
    EXPECT_FALSE(Global::CurGuildData->guildPlayerList);
    EXPECT_EQ(Global::CurGuildJobType, GuildLeaderJob);
    EXPECT_EQ(Global::CurGuildJoinTime, DateTime(2030, 1, 2));

    Answer(CommandId::StaminaMessages, R"({"state":0,"EndStaminaTime":"2030-01-01T00:00:00"})");
    EXPECT_TRUE(IsShown("GameMainUI.GuildMainUIObj"));
    EXPECT_TRUE(Tab().StaminaList.empty());
    EXPECT_EQ(TextOf("GameMainUI.GuildMainTxt"), "Gulls");
}

TEST_F(GuildAnswersTest, AGuildAnswerWithoutItsGuildIsLoggedAndChangesNothing) {
    Home(21);
    OpenGuildTab();
    Player().Gold = 600;
    int errors = 0;
    const int listener = Log::AddListener([&](std::string_view line, LogKind kind) {
        errors += kind == LogKind::Error && line.find("guildData") != std::string_view::npos;
    });
    for (const int id : {CommandId::CreateGuild, CommandId::JoinGuild, CommandId::GetGuild}) {
        Answer(id, R"({"state":0,"errorStr":null,"guildData":null})");
    }
    // The listener writes to the local count by reference, so it has to go before the count does.
    Log::RemoveListener(listener);
    EXPECT_EQ(errors, 3);
    EXPECT_EQ(Player().Gold, 600) << "nothing is paid for a guild that did not come";
    EXPECT_EQ(Global::CurGuildId, NoGuildId);
    EXPECT_FALSE(Global::CurGuildData);
}

TEST_F(GuildAnswersTest, ANullStateOrCountIsLoggedAndGrantsNothing) {
    Home(21);
    OpenGuildTab();
    const int stamina = Player().TiLi;
    for (const std::string answer : {R"({"state":null,"errorStr":"x","staminaId":7,"count":3})",
                                     R"({"state":0,"errorStr":null,"staminaId":7,"count":null})"}) {
        int errors = 0;
        const int listener = Log::AddListener([&](std::string_view line, LogKind kind) {
            errors += kind == LogKind::Error && line.starts_with("[ERROR UnpackMessage]");
        });
        Answer(CommandId::CollectStamina, answer);
        Log::RemoveListener(listener);
        EXPECT_EQ(errors, 1) << answer;
        EXPECT_EQ(Player().TiLi, stamina) << answer;
        EXPECT_EQ(Tip(), "") << answer;
    }
    // The same answer with both numbers present is taken, so the nulls alone caused the refusals.
    Answer(CommandId::CollectStamina, R"({"state":0,"errorStr":null,"staminaId":7,"count":3})");
    EXPECT_EQ(Player().TiLi, stamina + 3);
}

}  // namespace
}  // namespace Tolva
