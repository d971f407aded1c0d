/*
 * Finds the build and source folders by walking up from the package folder, and fails tests that
 * leave faults or missing names behind.
 */
#include "tests/support/CleanRunTest.h"

#include "app/GameOptions.h"

namespace Tolva {

std::filesystem::path BuildFolder() {
    return PackageFolder().parent_path().parent_path();
}
std::filesystem::path SourceFolder() {
    return BuildFolder().parent_path();
}

void CleanRunTest::TearDown() {
    EXPECT_EQ(Faults::Count(), 0) << "last fault: " << Faults::Last();
    EXPECT_THAT(Faults::Missing(), testing::IsEmpty());
}

}  // namespace Tolva
