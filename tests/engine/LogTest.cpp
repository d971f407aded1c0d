// The log: one size-capped file and one receiver hook.
#include <thread>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "tests/support/CleanRunTest.h"

namespace Tolva {
namespace {

class LogTest : public CleanRunTest {
protected:
    // The log's receiver and file are static and outlive the test, so both are let go here. This
    // body runs before the folder member is destroyed, so the log leaves the file before its
    // directory goes.
    ~LogTest() override {
        Log::SetReceiver({});
        Log::OpenFile({});
    }
    TemporaryFolder folder;
};

TEST_F(LogTest, TheReceiverHearsEachLineOnceAndNotItsOwn) {
    std::vector<std::pair<std::string, LogKind>> heard;
    Log::SetReceiver([&](std::string_view line, LogKind kind) {
        heard.emplace_back(line, kind);
        Log::Info("echo of " + std::string(line));  // Would recurse for ever if heard.
    });
    // The braces must arrive unchanged: a message is plain text, not a format string.
    Log::Warning("{not a format}");
    Log::Error("broken");
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, LogKind>>{{"{not a format}", LogKind::Warning},
                                                                   {"broken", LogKind::Error}}));
    // The join makes sure the call has finished before the count is read, and the count stays at 2
    // because the receiver does not hear this other thread.
    std::thread([] { Log::Info("from another thread"); }).join();
    EXPECT_EQ(heard.size(), 2u);

    Log::SetReceiver([](std::string_view, LogKind) { throw std::runtime_error("receiver broke"); });
    EXPECT_NO_THROW(Log::Info("still fine"));
    Log::SetReceiver({});
    EXPECT_NO_THROW(Log::Info("nobody listens"));
}

TEST_F(LogTest, TheFileKeepsLinesAndStaysUnderItsCap) {
    const std::filesystem::path file = folder.Path() / "game.log";
    Log::OpenFile(file);
    Log::Info("first line");
    EXPECT_THAT(Files::Read(file), testing::HasSubstr("I first line\n"));

    const std::string filler(1000, 'z');
    // 2500 lines of 1000 characters are about 2.5 MB, more than twice the 1,126,400 bytes allowed
    // below, so the log must roll over on the way.
    for (int i = 0; i < 2500; ++i) Log::Info(filler);
    Log::Error("last line");
    Log::OpenFile({});
    EXPECT_LT(std::filesystem::file_size(file), 1100u << 10);
    // The += appends to the file name and gives game.log.old, where / would name a child of the
    // file.
    EXPECT_TRUE(Files::Exists(std::filesystem::path(file) += ".old"));
    EXPECT_THAT(Files::Read(file), testing::EndsWith("E last line\n"));
}

}  // namespace
}  // namespace Tolva
