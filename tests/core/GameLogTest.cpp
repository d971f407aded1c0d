// The levelled log, and its optional copy into a file of the data folder.
#include "core/GameLog.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class GameLogTest : public EngineTest {
protected:
    GameLogTest() {
        Log::SetReceiver([this](std::string_view line, LogKind) { lines.emplace_back(line); });
    }
    // The level is static and outlives the fixture, so it is put back for the next test.
    ~GameLogTest() override { GameLog::Level = LogLevel::Debug; }

    void WriteOneOfEach() {
        GameLog::Log("debug");
        GameLog::LogGreen("green");
        GameLog::LogWarning("warning");
        GameLog::LogError("error");
    }

    std::vector<std::string> lines;
};

TEST_F(GameLogTest, TheLevelSilencesChattierLinesButShutDownSilencesNothing) {
    GameLog::Level = LogLevel::Warn;
    WriteOneOfEach();
    EXPECT_THAT(lines, testing::ElementsAre("warning", "error"));
    lines.clear();
    // All four lines arrive at this level, so setting it does not mute the log.
    GameLog::Level = LogLevel::ShutDown;
    WriteOneOfEach();
    EXPECT_THAT(lines, testing::ElementsAre("debug", "green", "warning", "error"));
}

TEST_F(GameLogTest, TheFileCopyIsNamedByTheTwelveHourClock) {
    Clock::UseManual({2030, 1, 7, 15, 4, 5});
    GameLog::Init(true);
    // Written through the engine's log and not through GameLog: the file copies such lines too.
    Log::Info("kept");
    // The system clock is back before the path is read, so the name must keep the time at which
    // the file was set up; hour 15 appears in it as 03.
    Clock::UseSystem();
    const std::string& path = GameLog::LogFileSavePath();
    EXPECT_THAT(path, testing::EndsWith("/output_20300107030405.log"));
    EXPECT_THAT(Files::Read(path), testing::HasSubstr("kept\n"));
}

}  // namespace
}  // namespace Tolva
