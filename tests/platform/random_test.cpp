/*
 * Checks that the random source repeats itself for a given seed and keeps to the bounds it is
 * asked for.
 */
#include "platform/system/random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace platform {
namespace {

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random a(42), b(42), c(43);
    std::vector<int> fromA, fromB, fromC;
    for (int i = 0; i < 50; ++i) {
        fromA.push_back(a.uniform(0, 1000000));
        fromB.push_back(b.uniform(0, 1000000));
        fromC.push_back(c.uniform(0, 1000000));
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromC);
    // Reseeding starts the sequence over, even after 50 draws.
    a.reseed(42);
    EXPECT_EQ(a.uniform(0, 1000000), fromA[0]);
}

TEST(Random, UniformIncludesBothBoundsAndNothingElse) {
    Random r(7);
    std::set<int> seen;
    // The seed is fixed, so these 1000 draws give the same outcome on each run.
    for (int i = 0; i < 1000; ++i) seen.insert(r.uniform(-1, 1));
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1}));
    EXPECT_EQ(r.uniform(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        int v = r.uniform(300, 100);  // reversed bounds are taken in order
        EXPECT_GE(v, 100);
        EXPECT_LE(v, 300);
        double u = r.unit();
        EXPECT_GE(u, 0.0);
        EXPECT_LT(u, 1.0);
    }
    // This range holds 2^32 values, more than an int can count. Any result is in range, so the
    // test asks merely that the call returns.
    int extreme = r.uniform(INT_MIN, INT_MAX);
    (void)extreme;
}

}  // namespace
}  // namespace platform
