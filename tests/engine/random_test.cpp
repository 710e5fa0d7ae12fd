/*
 * Drives seeded generators through many draws to check ranges, repeatability and weighting.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"

TEST(Random, DrawsCoverTheirRangeAndRepeatForASeed) {
    engine::Random a(7), b(7), c(8);
    std::set<int> ints;
    bool differs = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = a.integer(4);
        EXPECT_EQ(v, b.integer(4));
        differs |= v != c.integer(4);
        ints.insert(v);
        const double r = a.real(2.5);
        // The result is unused, but b must make the same draws as a or their next integers would
        // differ.
        b.real(2.5);
        EXPECT_GE(r, 0);
        EXPECT_LT(r, 2.5);
    }
    EXPECT_EQ(ints, (std::set<int>{0, 1, 2, 3, 4}));  // both ends included
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.integer(0), 0);
    EXPECT_EQ(a.integer(-3), 0);
}

TEST(Random, ChooseGivesAValueListedTwiceDoubleChance) {
    engine::Random r(3);
    int twos = 0;
    for (int i = 0; i < 30000; ++i) twos += r.choose({1, 2, 2}) == 2;
    // The tolerance is about seven standard deviations for 30000 draws.
    EXPECT_NEAR(twos / 30000.0, 2.0 / 3, 0.02);
}
