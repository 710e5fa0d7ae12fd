/*
 * Adds intervals to a row in various orders and checks that gaps reports, from left to right, the
 * stretches none of them covers. Intervals include their start and leave out their end. Each case
 * is asked once for the whole row and then in steps of five.
 */
#include "platform/soft/row_cover.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(RowCover, GapsAreWhatNoAddedIntervalCovers) {
    using Pieces = std::vector<std::pair<int, int>>;
    struct Case {
        Pieces added;
        Pieces gaps;  // of [0, 20)
    };
    const Case cases[] = {
        {{}, {{0, 20}}},
        {{{5, 10}}, {{0, 5}, {10, 20}}},
        {{{12, 15}, {2, 4}}, {{0, 2}, {4, 12}, {15, 20}}},         // out of order
        {{{2, 6}, {4, 9}}, {{0, 2}, {9, 20}}},                     // overlapping
        {{{2, 6}, {6, 9}}, {{0, 2}, {9, 20}}},                     // touching
        {{{3, 4}, {6, 7}, {9, 10}, {2, 11}}, {{0, 2}, {11, 20}}},  // one swallowing several
        {{{-5, 25}}, {}},
        {{{0, 20}, {4, 4}}, {}},  // an empty interval adds nothing
    };
    for (const Case& c : cases) {
        RowCover cover;
        for (const auto& [a, b] : c.added) cover.add(a, b);
        Pieces got;
        cover.gaps(0, 20, [&](int a, int b) { got.emplace_back(a, b); });
        EXPECT_EQ(got, c.gaps);
        // Asked piece by piece along the row, with or without going back, the answer is the same.
        for (const bool back : {false, true}) {
            Pieces pieces;
            // Carried from call to call as the place reached in the row.
            std::size_t at = 0;
            for (int x = 0; x < 20; x += 5) {
                // Asks about the row's start again midway, so the next call must still answer
                // rightly with a place that went back.
                if (back && x == 10)
                    cover.gaps(
                        0, 3, [](int, int) {}, at);
                cover.gaps(
                    x, x + 5,
                    [&](int a, int b) {
                        // Steps split a gap, so touching pieces are joined: 4 to 12 arrives as 4
                        // to 5, 5 to 10 and 10 to 12.
                        if (!pieces.empty() && pieces.back().second == a)
                            pieces.back().second = b;
                        else
                            pieces.emplace_back(a, b);
                    },
                    at);
            }
            EXPECT_EQ(pieces, c.gaps) << back;
        }
    }
}
