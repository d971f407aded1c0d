// A data folder that takes no more writes: the player is told, plays on with what was saved, and that save stays.
#include "data/player/RoleData.h"
#include "engine/base/Files.h"
#include "engine/storage/Preferences.h"
#include "tests/support/GameTest.h"

namespace Tolva {
namespace {

class SaveProblemTest : public GameTest {
protected:
    SaveProblemTest() { options.game.dataFolder = data.Path(); }
    TemporaryFolder data;
};

TEST_F(SaveProblemTest, AFolderThatCannotBeWrittenIsSaidSoAndItsSaveIsKept) {
    Do("home 6");
    // Root may write into any folder, so the folder is made unwritable by a directory where the lock file goes; the
    // running game keeps the lock that it holds open.
    std::filesystem::rename(data.Path() / "game.lock", data.Path() / "game.lock.old");
    std::filesystem::create_directory(data.Path() / "game.lock");
    Game().Restart();

    Do({"until UserLogin", "tap UserLogin.NextBtn", "until SuperBoxMessageWindow 5", "wait 0.5"});
    EXPECT_THAT(TextOf("SuperBoxMessageWindow.ui_mainLabel"), testing::HasSubstr("cannot be saved"));
    Do({"tap SuperBoxMessageWindow.CloseOneBtn", "wait 0.5"});
    EXPECT_TRUE(FindOpen("GameMainUI"));
    EXPECT_EQ(Player().CurNumber, 6) << "the old save is played on";
    EXPECT_FALSE(FindOpen("SuperBoxMessageWindow"));

    std::filesystem::remove(data.Path() / "game.lock");
    Game().Restart();
    Do({"until UserLogin", "tap UserLogin.NextBtn", "until GameMainUI", "wait 1"});
    EXPECT_EQ(Player().CurNumber, 6);
    EXPECT_FALSE(FindOpen("SuperBoxMessageWindow")) << "a folder that takes writes again says nothing";
    EXPECT_EQ(Preferences::SaveProblem(), "");
}

}  // namespace
}  // namespace Tolva
