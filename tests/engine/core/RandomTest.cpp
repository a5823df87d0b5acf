/*
 * Checks the spread and bounds of Random's draws and their repeatability by seed.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace nv {
namespace {

TEST(Random, IntegerDrawsAreEvenAndExcludeTheTop) {
    std::map<int, int> counts;
    for (int i = 0; i < 30000; ++i) ++counts[Random::Range(-1, 2)];
    // Comes before the loop, whose counts[value] would add a missing key.
    EXPECT_EQ(counts.size(), 3u);
    // The standard deviation is about 82, so 400 leaves ample room for chance.
    for (const int value : {-1, 0, 1}) EXPECT_NEAR(counts[value], 10000, 400);
    EXPECT_EQ(Random::Range(5, 5), 5);
}

TEST(Random, TheSeedFixesTheStream) {
    const auto draws = [](uint64_t seed) {
        Random::Seed(seed);
        return std::pair{Random::Range(INT32_MIN, INT32_MAX), Random::Range(2.0f, 3.0f)};
    };
    EXPECT_EQ(draws(7), draws(7));
    EXPECT_NE(draws(7), draws(8));
    EXPECT_NEAR(draws(7).second, 2.5f, 0.5f);
}

}  // namespace
}  // namespace nv
