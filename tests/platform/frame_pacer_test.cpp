#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {
// Frames a second apart, four caught up at most, each due a tenth of a second early.
struct Ask {
    double now;
    int due;
};
struct Case {
    const char* what;
    std::optional<double> start;  // the first frame's time; none: the first ask's
    std::vector<Ask> asks;
};
}  // namespace

TEST(FramePacer, DueFramesFollowTheClockAndAStallCatchesUpAFewAtMost) {
    const Case cases[] = {
        {"a steady clock runs one frame a tick", std::nullopt, {{0, 1}, {1, 1}, {2, 1}, {3, 1}}},
        {"a frame is due a little early, not earlier", std::nullopt, {{0, 1}, {0.5, 0}, {0.85, 0}, {0.9, 1}, {1.5, 0}}},
        {"a screen faster than the game waits between frames",
         std::nullopt,
         {{0, 1}, {0.25, 0}, {0.5, 0}, {0.75, 0}, {1, 1}, {1.25, 0}}},
        {"a late ask runs the frames whose time has come", std::nullopt, {{0, 1}, {3.2, 3}, {4, 1}}},
        {"a stall catches up four frames and lets the rest go", std::nullopt, {{0, 1}, {100, 5}, {101, 1}, {102, 1}}},
        {"a start in the future waits for it", 10.0, {{9, 0}, {9.9, 1}, {11, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FramePacer pacer(1, 4, 0.1);
        pacer.restart(c.start);
        for (const Ask& a : c.asks) EXPECT_EQ(pacer.due(a.now), a.due) << "at " << a.now;
    }
}

// After a pause the clock starts again where the game is, with no burst of frames for the time
// it was away.
TEST(FramePacer, APauseBringsNoBurst) {
    FramePacer pacer(1, 4, 0.1);
    EXPECT_EQ(pacer.due(0), 1);
    EXPECT_EQ(pacer.due(1), 1);
    pacer.restart();
    EXPECT_FALSE(pacer.next());
    EXPECT_EQ(pacer.due(500), 1);
    EXPECT_EQ(*pacer.next(), 501);
    EXPECT_EQ(pacer.due(501), 1);
}
