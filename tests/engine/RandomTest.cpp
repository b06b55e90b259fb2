/*
 * Checks that Random repeats its draws for a given seed and keeps them inside the asked range. The
 * generator is reached through static calls, so the tests set a seed before drawing and do not
 * lean on their order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Random.h"

using Engine::Random;

namespace {

std::vector<int> Draws(uint64_t seed) {
    Random::SetSeed(seed);
    std::vector<int> out;
    // One draw could agree by chance between two seeds; 64 in a row practically cannot.
    for (int i = 0; i < 64; ++i) out.push_back(Random::Range(0, 1000));
    return out;
}

TEST(Random, TheSameSeedGivesTheSameDrawsAndAnotherSeedOthers) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
    Random::SetSeed(7);
    EXPECT_EQ(Random::Seed(), 7u);
}

TEST(Random, RangesHoldTheirEndsAndReachThem) {
    Random::SetSeed(1);
    struct Case {
        int lo, hi;
    };
    for (const Case c : {Case{0, 1}, Case{2, 5}, Case{-3, 3}, Case{1, 25}, Case{-2147483647 - 1, 2147483647}}) {
        bool sawLo = false, sawHi = false;
        for (int i = 0; i < 4000; ++i) {
            const int v = Random::Range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.hi);
            sawLo |= v == c.lo;
            sawHi |= v == c.hi;
        }
        // The subtraction is widened because the full int range would overflow an int. That case
        // is left out here, since 4000 draws cannot be expected to hit both ends of it.
        if (static_cast<long long>(c.hi) - c.lo < 100) {
            EXPECT_TRUE(sawLo && sawHi) << c.lo << ".." << c.hi;
        }
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5) << "an empty range gives its start";
    for (int i = 0; i < 1000; ++i) {
        const float f = Random::Value();
        ASSERT_GE(f, 0.f);
        ASSERT_LT(f, 1.f);
    }
}

}  // namespace
