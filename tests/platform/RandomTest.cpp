/*
 * Checks that random draws keep to their ranges, where floats may reach both ends but integers
 * stop below the upper one, and that equal seeds repeat the same sequence.
 */
#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <set>

using namespace vh;

TEST(Random, RangesIncludeBothEndsWhereTheyShould) {
    RandomGenerator r(7);
    std::set<int> ints;
    for (int i = 0; i < 20000; ++i) {
        int v = r.range(1, 4);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 4);
        ints.insert(v);
        float f = r.value();
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(ints, (std::set<int>{1, 2, 3}));
    // Scripted draws pin the mapping of both ends.
    r.script({0.0f, 1.0f, 1.0f, 0.999f});
    EXPECT_EQ(r.value(), 0.0f);
    EXPECT_EQ(r.value(), 1.0f);
    EXPECT_EQ(r.range(3, 6), 5); // 1.0 maps to the last integer, never to max
    // The fourth scripted draw is scaled by the width: 0.999 * 7 = 6.993, which gives about 3.493.
    EXPECT_EQ(r.range(-3.5f, 3.5f), -3.5f + 0.999f * 7.0f);
    EXPECT_EQ(r.range(5, 5), 5);
}

TEST(Random, SameSeedSameSequence) {
    RandomGenerator a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.value(), b.value());
}
