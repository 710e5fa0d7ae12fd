/*
 * Checks how experience is scaled down by rank and how rank_up spends it: each call raises the
 * rank by at most one, carries the surplus over and lifts the threshold.
 */
#include <gtest/gtest.h>

#include "boot/globals.h"
#include "progression/rank.h"

TEST(ExperienceFactor, FallsWithTheRank) {
    struct Case {
        double rank, factor;
    };
    // Both ends of each plateau are listed, so a step moved by one rank shows up.
    const Case cases[] = {{0, 1},    {2, 1},     {3, 0.8},   {5, 0.8},   {6, 0.7},   {8, 0.7},   {9, 0.6},
                          {10, 0.6}, {11, 0.5},  {12, 0.5},  {13, 0.45}, {14, 0.4},  {15, 0.35}, {16, 0.3},
                          {18, 0.3}, {19, 0.25}, {21, 0.25}, {22, 0.2},  {24, 0.2},  {25, 0.15}, {26, 0.15},
                          {27, 0.1}, {28, 0.1},  {29, 0.08}, {30, 0.06}, {31, 0.04}, {32, 0.04}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(experience_factor(c.rank), c.factor) << c.rank;
}

TEST(RankUp, ThresholdsFromANewGame) {
    Globals g;
    // More than all 32 thresholds together, so no call in this test runs short and the loop below
    // ends.
    g.rankexp = 1e9;
    const double thresholds[] = {100, 133, 167, 202, 238, 275};
    for (int r = 0; r < 6; ++r) {
        EXPECT_EQ(g.rank, r);
        EXPECT_EQ(g.rankmaxexp, thresholds[r]);
        rank_up(g);
    }
    // 100 + 32 r + r (r + 1) / 2 all the way up.
    while (g.rank < 32) rank_up(g);
    EXPECT_EQ(g.rankmaxexp, 100 + 32 * 32 + 32 * 33 / 2);
}

TEST(RankUp, OneRankAFrameAndNoneAfterTheTop) {
    Globals g;
    g.rank = 5;
    g.rankmaxexp = 275;
    // 292 - 275 leaves 17, and the next threshold is 275 + 32 + 6 = 313.
    g.rankexp = 292;
    rank_up(g);
    EXPECT_EQ(g.rank, 6);
    EXPECT_EQ(g.rankexp, 17);
    EXPECT_EQ(g.rankmaxexp, 313);
    rank_up(g);
    EXPECT_EQ(g.rank, 6);  // 17 of 313

    // The second call meets 352 with exactly 352, so reaching the threshold is enough.
    g.rankexp = 313 + 352;  // exactly two ranks' worth: they come one call at a time
    rank_up(g);
    EXPECT_EQ(g.rank, 7);
    rank_up(g);
    EXPECT_EQ(g.rank, 8);
    EXPECT_EQ(g.rankexp, 0);

    // Experience far exceeds the threshold here, so only the top rank can hold the rise back.
    g.rank = 32;
    g.rankexp = 1e6;
    const double threshold = g.rankmaxexp;
    rank_up(g);
    EXPECT_EQ(g.rank, 32);
    EXPECT_EQ(g.rankexp, 1e6);
    EXPECT_EQ(g.rankmaxexp, threshold);
}

TEST(RankUp, AThresholdOfZeroFromAnIncompleteFileRisesAtOnce) {
    Globals g;
    // Zero experience meets zero, and the new threshold grows from the stored one: 0 + 32 + 1 =
    // 33, not 133.
    g.rankmaxexp = 0;
    rank_up(g);
    EXPECT_EQ(g.rank, 1);
    EXPECT_EQ(g.rankmaxexp, 33);
    EXPECT_EQ(g.rankexp, 0);
}
