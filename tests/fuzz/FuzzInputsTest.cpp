// Replays the fuzzer's seeds and every input that once made it find a fault, so that a mended reader stays mended
// in every build, the sanitizers' included.
#include <gtest/gtest.h>

#include "app/GameOptions.h"
#include "engine/base/Files.h"
#include "tests/support/CleanRunTest.h"
#include "tools/fuzz/FuzzTarget.h"

namespace Tolva {
namespace {

class FuzzInputsTest : public CleanRunTest {};

int Replay(const FuzzTarget::Reader& reader, const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) return 0;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        FuzzTarget::Feed(reader, Files::Read(entry.path()));
        ++count;
    }
    return count;
}

TEST_F(FuzzInputsTest, EveryKeptInputIsReadOrRefused) {
    ::setenv("TOLVA_PACKAGE", PackageFolder().c_str(), 0);
    EXPECT_GE(FuzzTarget::Names().size(), 8u);
    for (const std::string& target : FuzzTarget::Names()) {
        const FuzzTarget::Reader& reader = *FuzzTarget::Find(target);
        EXPECT_GT(Replay(reader, SourceFolder() / "tools/fuzz/seeds" / target), 0) << target << " has no seeds";
        Replay(reader, SourceFolder() / "tests/fuzz-regressions" / target);
    }
}

}  // namespace
}  // namespace Tolva
