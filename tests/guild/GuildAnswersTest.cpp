// Answers whose lists are left out: each is handled as a list with nothing in it, and nothing fails.
#include "net/command/NetHttpPacket.h"
#include "net/command/NetWorkHttp.h"
#include "net/records/CommandId.h"
#include "tests/guild/GuildTest.h"

namespace Tolva {
namespace {

class GuildAnswersTest : public GuildTest {
protected:
    void Answer(int id, const std::string& json) {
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
        Answer(CommandId::SearchGuildList, R"({"state":0,"guildMiniDataList":[{"guildID":1}]})");
        ASSERT_FALSE(IsShown("GameMainUI.SearchNoOneObj"));
        Answer(CommandId::SearchGuildList, answer);
        EXPECT_TRUE(IsShown("GameMainUI.SearchNoOneObj")) << answer;
        EXPECT_FALSE(IsShown("GameMainUI.SearchRow[0]")) << answer;
    }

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

}  // namespace
}  // namespace Tolva
