// A few kills of the game at random moments, through scripts/kills, which runs two hundred of them as a long command.
#include <cstdio>

#include "app/GameOptions.h"
#include "tests/support/CleanRunTest.h"

namespace Tolva {
namespace {

TEST(KillsTest, TheRecordLoadsAndHoldsEveryFinishedSaveAfterEachKill) {
    const std::filesystem::path drive = PackageFolder().parent_path() / "bin/puzzle-drive";
    const std::string command = fmt::format("'{}' --kills 6 --seed 3 --drive '{}' 2>&1",
                                            (SourceFolder() / "scripts/kills").string(), drive.string());
    FILE* run = popen(command.c_str(), "r");
    ASSERT_TRUE(run);
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, run)) output += buffer;
    EXPECT_EQ(pclose(run), 0) << output;
    EXPECT_THAT(output, testing::HasSubstr("6 passed, 0 failed"));
}

}  // namespace
}  // namespace Tolva
