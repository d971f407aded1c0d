// Every story level is a board of its own: two levels may share a goal and a shape of frame, but not everything a
// player meets on them.
#include <map>

#include <fmt/format.h>

#include "core/Global.h"
#include "data/tables/SystemParams.h"
#include "engine/base/Json.h"
#include "engine/base/Strings.h"
#include "tests/support/GameTest.h"
#include "tests/support/StoryBoards.h"

namespace Tolva {
namespace {

// What a player meets on a board: its size, cells, pieces, paths, limit and goals, and not its reward.
std::string Played(const std::string& text) {
    const Json board = Json::Parse(text);
    std::string played;
    for (const char* key : {"X", "Y", "MatchType", "ClearData", "BoardListData", "SpListMatchItem", "LevelInitColor",
                            "LevelInitWeight"}) {
        if (const Json* part = board.Find(key)) played += fmt::format("{}={};", key, part->ToString());
    }
    return played;
}

class DistinctLevelsTest : public GameTest {
protected:
    DistinctLevelsTest() { options.offline = true; }
};

TEST_F(DistinctLevelsTest, NoTwoStoryLevelsAreTheSameBoards) {
    Do("until UserLogin");
    const int last = TryParseInt(Global::GetSystemParamsData("InitMaxLevel")).value_or(0);
    ASSERT_GT(last, 1);
    std::map<std::string, int> firstWith;  // What the boards of a level hold, to the first level that holds it.
    for (int level = 1; level <= last; ++level) {
        const std::optional<std::vector<std::string>> boards = StoryLevelBoards(level);
        ASSERT_TRUE(boards && !boards->empty()) << "level " << level << " is listed";
        std::string played;
        for (const std::string& board : *boards) played += Played(board) + "\n";
        const auto [first, isNew] = firstWith.emplace(played, level);
        EXPECT_TRUE(isNew) << "level " << level << " is a copy of level " << first->second;
    }
}

}  // namespace
}  // namespace Tolva
