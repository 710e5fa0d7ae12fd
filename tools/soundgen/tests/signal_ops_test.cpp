/*
 * Checks the in-place operations on whole signals: folding a loop's overhang, scaling to a peak,
 * fading the edges and removing a constant offset. Small hand-made signals give exact answers,
 * while the offset filter is judged statistically on a long tone.
 */
#include "signal_ops.h"

#include <gtest/gtest.h>

#include <cmath>

#include "probe.h"

namespace soundgen {
namespace {

TEST(FoldLoop, AddsTheOverhangOntoTheStart) {
    Signal s{1, 2, 3, 4, 10, 20};
    foldLoop(s, 4);
    EXPECT_EQ(s, (Signal{11, 22, 3, 4}));
}

TEST(FoldLoop, WrapsOverhangsLongerThanTheLoop) {
    // With a loop of 3 the samples at 0, 3 and 6 all land on the first: 1 + 2 + 4 = 7.
    Signal s{1, 1, 1, 2, 2, 2, 4};
    foldLoop(s, 3);
    EXPECT_EQ(s, (Signal{7, 3, 3}));
}

TEST(FoldLoop, PadsAShortSignalWithSilence) {
    Signal s{1, 2};
    foldLoop(s, 4);
    EXPECT_EQ(s, (Signal{1, 2, 0, 0}));
}

TEST(NormalisePeak, PutsTheLoudestSampleAtTheTarget) {
    Signal s{0.1, -0.4, 0.2};
    normalisePeak(s, -6.0);
    // -6 dB is a factor of about 0.501, so the loudest sample, -0.4, becomes -0.501 and keeps its
    // sign.
    EXPECT_NEAR(peakOf(s), std::pow(10.0, -6.0 / 20.0), 1e-12);
    EXPECT_LT(s[1], 0.0);
    EXPECT_NEAR(s[0] / s[2], 0.5, 1e-12);  // shape kept
    // Silence has no peak to scale from, so it must come back unchanged.
    Signal silence(10, 0.0);
    normalisePeak(silence, -3.0);
    EXPECT_EQ(silence, Signal(10, 0.0));
}

TEST(FadeEdges, EndsAtZeroAndLeavesTheMiddleAlone) {
    Signal s(1000, 1.0);
    // The fades are given in seconds; these values make them 100 samples in and 200 out.
    fadeEdges(s, 100.0 / kSampleRate, 200.0 / kSampleRate);
    EXPECT_EQ(s.front(), 0.0);
    EXPECT_EQ(s.back(), 0.0);
    EXPECT_NEAR(s[50], 0.5, 0.02);
    EXPECT_NEAR(s[999 - 100], 0.5, 0.02);
    for (std::size_t i = 100; i < 800; ++i) ASSERT_EQ(s[i], 1.0) << i;
    for (std::size_t i = 1; i < 100; ++i) ASSERT_GE(s[i], s[i - 1]) << i;
}

TEST(FadeEdges, CopesWithFadesLongerThanTheSound) {
    Signal s(10, 1.0);
    fadeEdges(s, 1.0, 1.0);
    EXPECT_EQ(s.front(), 0.0);
    EXPECT_EQ(s.back(), 0.0);
}

TEST(RemoveDc, SettlesAConstantOffsetToZeroButKeepsTones) {
    Signal s = test::sine(440.0, 44100);
    for (double& v : s) v = 0.5 + 0.25 * v;
    removeDc(s);
    double mean = 0.0, peak = 0.0;
    // The first half second is left out because the filter needs time to settle from the initial
    // 0.5 offset.
    for (std::size_t i = 22050; i < 44100; ++i) {
        mean += s[i] / 22050.0;
        peak = std::max(peak, std::abs(s[i]));
    }
    EXPECT_NEAR(mean, 0.0, 1e-3);
    EXPECT_NEAR(peak, 0.25, 0.01);
}

}  // namespace
}  // namespace soundgen
