// The preference store: typed values that survive the game, and a kill at any moment.
#include <csignal>
#include <fstream>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/assets/Package.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/storage/Database.h"
#include "engine/storage/Preferences.h"
#include "tests/support/EngineTest.h"

namespace Tolva {
namespace {

class PreferencesTest : public CleanRunTest {
protected:
    // Runs before the data member is destroyed, so the store is closed while its folder still
    // exists.
    ~PreferencesTest() override { Preferences::Close(); }
    TemporaryFolder data;
};

TEST_F(PreferencesTest, ValuesKeepTheirKindAcrossARestart) {
    Preferences::Open(data.Path());
    Preferences::SetInt("LoginNumber", 3);
    Preferences::SetFloat("BgmVolume", 0.25f);
    Preferences::SetString("AccountData", "{\"Gold\":5} ünïcode");
    Preferences::SetInt("Gone", 1);
    Preferences::DeleteKey("Gone");
    // Closing and opening again makes the checks below read what was stored, not what was held in
    // memory.
    Preferences::Close();

    Preferences::Open(data.Path());
    EXPECT_EQ(Preferences::GetInt("LoginNumber"), 3);
    EXPECT_EQ(Preferences::GetFloat("BgmVolume"), 0.25f);
    EXPECT_EQ(Preferences::GetString("AccountData"), "{\"Gold\":5} ünïcode");
    EXPECT_FALSE(Preferences::HasKey("Gone"));
    EXPECT_EQ(Preferences::GetInt("Missing", 7), 7);
    EXPECT_EQ(Preferences::GetInt("AccountData", -1), -1) << "another kind reads as the fallback";
    EXPECT_EQ(Preferences::GetString("LoginNumber", "none"), "none");
    // Describe gives the number as text, where GetString just above falls back because the kind
    // differs.
    EXPECT_EQ(Preferences::Describe("LoginNumber"), "3");

    Preferences::DeleteAll();
    // Set after DeleteAll in the same session, so this key must outlive the wipe when both are
    // stored.
    Preferences::SetInt("After", 1);
    Preferences::Close();
    Preferences::Open(data.Path());
    EXPECT_FALSE(Preferences::HasKey("LoginNumber"));
    EXPECT_EQ(Preferences::GetInt("After"), 1);
}

TEST_F(PreferencesTest, AFlushedWriteSurvivesAnAbruptEnd) {
    // The parent has not opened the store yet, so the child opens its own and shares nothing with
    // the parent.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Preferences::Open(data.Path());
        Preferences::SetString("AccountData", "saved");
        Preferences::Flush();
        Preferences::SetString("AccountData", "never flushed");
        _exit(0);  // No destructors, no close.
    }
    int status = 0;
    // The child must be gone before the parent opens the folder, because a folder still held by
    // another process is refused.
    waitpid(child, &status, 0);
    Preferences::Open(data.Path());
    EXPECT_EQ(Preferences::GetString("AccountData"), "saved");
}

// Each flush writes a generation into several keys at once; whenever the writer is killed, a reader finds one
// whole generation.
TEST_F(PreferencesTest, AKillAtAnyMomentLeavesTheOldOrTheNewValues) {
    constexpr int Kills = 12;
    int lastSeen = -1;
    for (int round = 0; round < Kills; ++round) {
        // The child writes a byte into this pipe after a flush, so the parent kills it only once
        // there is something to find.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            Preferences::Open(data.Path());
            const std::string big(8000, 'x');
            // Carries on from the stored generation, 0 in the first round, and has no end of its
            // own: only the kill stops it.
            for (int generation = Preferences::GetInt("Generation");; ++generation) {
                Preferences::SetInt("Generation", generation);
                Preferences::SetString("Record", fmt::format("{}:{}", generation, big));
                Preferences::SetString("Mirror", std::to_string(generation));
                Preferences::Flush();
                if (generation % 20 == 0) (void)!write(ready[1], "r", 1);
            }
        }
        // With the parent's write end closed, the read below returns 0 if the child dies early,
        // instead of waiting for ever.
        close(ready[1]);
        char byte;
        ASSERT_EQ(read(ready[0], &byte, 1), 1);
        // A random wait of up to 20 ms lets the kill land at different points of the write and
        // flush cycle.
        usleep(static_cast<useconds_t>(Random::Cosmetic().Range(0, 20000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(ready[0]);

        Preferences::Open(data.Path());
        const int generation = Preferences::GetInt("Generation", -1);
        // A generation once seen may not be lost again. The fallback of -1 fails even in the first
        // round, since generation 0 was flushed before the child's first byte.
        EXPECT_GE(generation, std::max(lastSeen, 0));
        // Record and Mirror both carry the generation number, so a flush stored only in part would
        // show as a mismatch between the keys.
        EXPECT_EQ(Preferences::GetString("Record"), fmt::format("{}:{}", generation, std::string(8000, 'x')));
        EXPECT_EQ(Preferences::GetString("Mirror"), std::to_string(generation));
        lastSeen = generation;
        // Closed before the next fork, so the next child inherits no open store and can take the
        // folder itself.
        Preferences::Close();
    }
    EXPECT_GT(lastSeen, 20);
}

TEST_F(PreferencesTest, ASecondGameOnTheSameFolderIsRefused) {
    const int held = open((data.Path() / "game.lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(held, 0);
    // An flock belongs to the open file description, so this lock stops a second open in the same
    // process just as one held by another game would. LOCK_NB makes a taken lock fail at once
    // instead of waiting.
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    try {
        Preferences::Open(data.Path());
        ADD_FAILURE() << "opened a folder that another game holds";
    } catch (const Fault& fault) {
        EXPECT_THAT(fault.what(), testing::HasSubstr("Another game is already running"));
    }
    // Closing the only descriptor releases the lock, and the same folder then opens.
    close(held);
    EXPECT_NO_THROW(Preferences::Open(data.Path()));
}

TEST_F(PreferencesTest, AStoreThatIsNoDatabaseIsRefusedByName) {
    Files::Write(data.Path() / "preferences.db", std::string(4096, 'j'));
    try {
        Preferences::Open(data.Path());
        ADD_FAILURE() << "opened a damaged store";
    } catch (const Fault& fault) {
        EXPECT_THAT(fault.what(), testing::HasSubstr("preferences.db"));
    }
    // The refused file must keep its 4096 bytes, so Open may not replace it with a fresh store.
    EXPECT_EQ(Files::Read(data.Path() / "preferences.db"), std::string(4096, 'j')) << "nothing is overwritten";
}

TEST_F(PreferencesTest, AFailedFlushIsOneFaultAndKeepsTheChangesForTheNextTry) {
    Preferences::Open(data.Path());
    Preferences::SetInt("Kept", 1);
    ASSERT_TRUE(Preferences::Flush());

    Database other(data.Path() / "preferences.db");
    // This second connection takes the write lock and keeps it until the COMMIT below, so the
    // flush in between cannot write.
    other.RunScript("BEGIN IMMEDIATE");  // As a stuck writer would hold it.
    Preferences::SetInt("Kept", 2);
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_EQ(Faults::Count(), 1);
    EXPECT_THAT(Faults::Last(), testing::HasSubstr("Progress cannot be saved"));
    EXPECT_EQ(Preferences::GetInt("Kept"), 2);
    other.RunScript("COMMIT");

    // Nothing is set again before this flush, so the 2 that reaches the disk is the change kept
    // from the failed one.
    EXPECT_TRUE(Preferences::Flush());
    Preferences::Close();
    Preferences::Open(data.Path());
    EXPECT_EQ(Preferences::GetInt("Kept"), 2);
    // Clears the fault this test provoked on purpose.
    Faults::Reset();
}

// Root writes into a read-only folder all the same, so a folder is made unwritable for everyone by a directory where
// the lock file must go.
TEST_F(PreferencesTest, AFolderThatCannotBeWrittenIsReadAndLeftAlone) {
    Preferences::Open(data.Path());
    Preferences::SetString("AccountData", "level 7");
    Preferences::Close();
    // The lock file left by the first session must go first, since a directory cannot be made
    // where a file stands.
    std::filesystem::remove(data.Path() / "game.lock");
    std::filesystem::create_directory(data.Path() / "game.lock");
    const std::string stored = Files::Read(data.Path() / "preferences.db");

    // Open does not throw here, unlike for a folder that another game holds: the values can be
    // read, and the trouble goes to the handler.
    Preferences::Open(data.Path());
    std::vector<std::string> told;
    Preferences::OnSaveProblem([&](const std::string& problem) { told.push_back(problem); });
    ASSERT_EQ(told.size(), 1u) << "a handler hears at once of a problem that is already there";
    EXPECT_THAT(told[0], testing::HasSubstr("cannot be written"));
    EXPECT_EQ(Preferences::GetString("AccountData"), "level 7");
    Preferences::SetString("AccountData", "level 8");
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_EQ(Preferences::GetString("AccountData"), "level 8") << "the game plays on with what it has";
    // The failed flush does not call the handler a second time for the same problem.
    EXPECT_EQ(told.size(), 1u);
    // The handler refers to told, a local of this test, so it is taken off before the store is
    // closed.
    Preferences::OnSaveProblem({});
    Preferences::Close();
    EXPECT_EQ(Files::Read(data.Path() / "preferences.db"), stored);

    std::filesystem::remove(data.Path() / "game.lock");
    Preferences::Open(data.Path());
    EXPECT_EQ(Preferences::SaveProblem(), "");
    // "level 8" lived only in memory and went with the Close, so the stored value is the old one.
    EXPECT_EQ(Preferences::GetString("AccountData"), "level 7");
}

// A full disk, as a small memory file system that is filled up. Mounting one needs root, as CI has.
class FullDiskTest : public PreferencesTest {
protected:
    // Done in SetUp because a skip there also skips the test body. The mount covers the temporary
    // folder, so whatever the store writes counts against its 1 MB.
    void SetUp() override {
        if (mount("tmpfs", data.Path().c_str(), "tmpfs", 0, "size=1m") != 0) GTEST_SKIP() << "cannot mount a tmpfs";
        mounted = true;
    }
    // The store is closed before the unmount, because open files would keep the file system busy.
    // The base destructor and the removal of the folder come after this body. A skipped test
    // leaves mounted false and unmounts nothing.
    ~FullDiskTest() override {
        Preferences::OnSaveProblem({});
        Preferences::Close();
        if (mounted) umount(data.Path().c_str());
    }
    void Fill() {
        std::ofstream filler(data.Path() / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        // Writes 4096-byte blocks until one fails, which turns the stream false and ends the loop.
        while (filler.write(block.data(), block.size())) {
        }
    }
    bool mounted = false;
};

TEST_F(FullDiskTest, TheOldSaveOutlivesAFullDiskAndThePlayerIsToldOnce) {
    Preferences::Open(data.Path());
    int told = 0;
    Preferences::OnSaveProblem([&](const std::string&) { ++told; });
    Preferences::SetString("AccountData", "level 7");
    ASSERT_TRUE(Preferences::Flush());
    EXPECT_EQ(told, 0);

    Fill();
    // A value of 256 KiB cannot fit on the filled disk, so the flush has to fail.
    Preferences::SetString("AccountData", "level 8 " + std::string(256 << 10, 'x'));
    EXPECT_FALSE(Preferences::Flush());
    // A second failure under another key: told stays at 1 because the problem is still the same
    // one.
    Preferences::SetString("Settings", std::string(64 << 10, 's'));
    EXPECT_FALSE(Preferences::Flush());
    EXPECT_EQ(told, 1);
    EXPECT_THAT(Preferences::SaveProblem(), testing::HasSubstr("Progress cannot be saved"));

    // Started again on the full disk, the game reads what was saved and is told again.
    Preferences::Close();
    Preferences::Open(data.Path());
    Preferences::OnSaveProblem([&](const std::string&) { ++told; });
    EXPECT_EQ(Preferences::GetString("AccountData"), "level 7");

    Preferences::Close();
    // Removing the filler makes room again, so the flush of "level 9" can succeed and clear the
    // save problem.
    std::filesystem::remove(data.Path() / "filler");
    Preferences::Open(data.Path());
    EXPECT_EQ(Preferences::GetString("AccountData"), "level 7") << "what failed to save left the old save whole";
    Preferences::SetString("AccountData", "level 9");
    EXPECT_TRUE(Preferences::Flush());
    EXPECT_EQ(Preferences::SaveProblem(), "");
    Faults::Reset();
}

class PreferencesInPlayTest : public EngineTest {
protected:
    // Reads through a connection of its own, so it sees what has been committed and not what
    // Preferences holds in memory. A key without a row gives "(none)".
    static std::string OnDisk(const std::string& key) {
        Database reader(Package::DataFolder() / "preferences.db");
        const std::optional<SqlRow> row = reader.QueryOne("SELECT value FROM preferences WHERE key = ?", {key});
        return row ? row->Text(0) : "(none)";
    }
};

TEST_F(PreferencesInPlayTest, AWriteIsOnDiskByTheEndOfItsFrame) {
    struct Saver : Component {
        void Update() override { Preferences::SetString("AccountData", "written in Update"); }
    };
    const Ref<Saver> saver = Node::Create("Saver")->AddComponent<Saver>();
    Preferences::SetString("Settings", "written between frames");
    // SetString alone stores nothing on disk; the write waits for the flush at the end of the
    // frame.
    EXPECT_EQ(OnDisk("Settings"), "(none)");
    RunFrames();
    EXPECT_EQ(OnDisk("AccountData"), "written in Update");
    EXPECT_EQ(OnDisk("Settings"), "written between frames");

    // Switched off so that the saver plays no part in the rest of the test.
    saver->SetEnabled(false);
    Preferences::SetString("Settings", "before going to the background");
    // No frame runs between the write and the check, so it is the pause itself that stores the
    // value.
    GetEngine().SetPaused(true);
    EXPECT_EQ(OnDisk("Settings"), "before going to the background");
}

}  // namespace
}  // namespace Tolva
