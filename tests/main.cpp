/*
 * Runs the GoogleTest cases linked into the program, prints one line of totals and returns the
 * run's status as exit code.
 */
#include <cstdio>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const int status = RUN_ALL_TESTS();
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    // The closing line that CI reads.
    std::printf("%d passed, %d failed, %d skipped\n", run.successful_test_count(), run.failed_test_count(),
                run.skipped_test_count());
    return status;
}
