#include "echo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace soundgen {
namespace {

TEST(Echo, RepeatsAnImpulseAtTheDelayEachTimeQuieter) {
    const std::size_t delay = 4410;  // 0.1 s
    Signal signal(delay * 4 + 10, 0.0);
    signal[0] = 1.0;
    Echo(0.1, 0.5, 0.8).apply(signal);
    EXPECT_EQ(signal[0], 1.0);
    const std::size_t smear = 64;  // the darkening spreads each repeat over a few samples
    double repeats[3] = {0, 0, 0};
    for (int r = 0; r < 3; ++r) {
        for (std::size_t i = delay * (r + 1); i < delay * (r + 1) + smear; ++i) repeats[r] += signal[i];
        // Nothing may sound between the repeats.
        for (std::size_t i = delay * r + smear; i < delay * (r + 1); ++i) ASSERT_LT(std::abs(signal[i]), 1e-9) << i;
    }
    EXPECT_GT(repeats[0], 0.5);
    EXPECT_NEAR(repeats[1] / repeats[0], 0.5, 0.05);
    EXPECT_NEAR(repeats[2] / repeats[1], 0.5, 0.05);
}

}  // namespace
}  // namespace soundgen
