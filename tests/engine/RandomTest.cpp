// The seedable random source: the same seed gives the same game on every machine.
#include "engine/base/Random.h"
#include "tests/support/CleanRunTest.h"

namespace Tolva {
namespace {

TEST(RandomTest, ASeedGivesTheSameNumbersEverywhere) {
    Random first(2030), second(2030);
    std::vector<int> drawn;
    for (int i = 0; i < 6; ++i) {
        drawn.push_back(first.Range(0, 100));
        EXPECT_EQ(drawn.back(), second.Range(0, 100));
    }
    // Fixed, so that a change of generator is noticed: it would change every seeded game.
    Random fixed(1);
    // Each draw moves the generator on, so these three values hold only in this order and straight
    // after seeding with 1.
    EXPECT_EQ(fixed.Range(0, 1000000), 822465);
    EXPECT_EQ(fixed.Range(0, 1000000), 428519);
    EXPECT_EQ(fixed.Range(0, 1000000), 890590);
    second.Seed(7);
    first.Seed(7);
    EXPECT_EQ(first.Unit(), second.Unit());
}

TEST(RandomTest, RangesAreHalfOpenAndCoverEveryValue) {
    Random random(5);
    // One slot for each of -3 to 2. `value + 3` maps -3 to slot 0 and 2 to slot 5.
    std::vector<int> seen(6);
    for (int i = 0; i < 6000; ++i) {
        const int value = random.Range(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 3);
        ++seen[value + 3];
    }
    // An even spread gives about 1000 each; the seed is fixed, so the counts repeat from run to
    // run.
    for (const int count : seen) EXPECT_GT(count, 800);
    EXPECT_EQ(random.Range(4, 4), 4) << "an empty range gives its start";
    EXPECT_EQ(random.Range(4, 2), 4);
    // The widest span, 4294967295 values, does not fit in an int.
    const int wide = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
    for (int i = 0; i < 100; ++i) {
        const float between = random.Between(1, 2);
        EXPECT_GE(between, 1);
        EXPECT_LE(between, 2);
    }
}

TEST(RandomTest, PickAndShuffleFollowTheSeed) {
    std::vector<int> a{1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    Random(9).Shuffle(a);
    Random(9).Shuffle(b);
    EXPECT_EQ(a, b);
    // Equal results alone would also pass if the shuffle lost or doubled elements in both copies.
    EXPECT_TRUE(std::ranges::is_permutation(a, std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    std::vector<int> empty;
    // With nothing to choose from, Pick throws instead of returning a value.
    EXPECT_THROW(Random(1).Pick(empty), std::out_of_range);
}

}  // namespace
}  // namespace Tolva
