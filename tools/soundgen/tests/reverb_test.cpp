/*
 * Feeds a single unit impulse through the reverb's wet path and measures the response in windows
 * at different delays. Level over time shows the decay, and sample-to-sample change shows the
 * brightness.
 */
#include "reverb.h"

#include <gtest/gtest.h>

#include <cmath>

#include "probe.h"

namespace soundgen {
namespace {

Signal impulseResponse(double size, double damp) {
    Signal impulse(3 * kSampleRate, 0.0);
    impulse[0] = 1.0;
    return Reverb(size, damp).wet(impulse);
}

TEST(Reverb, RingsAndDiesAway) {
    Signal wet = impulseResponse(0.5, 0.4);
    double early = test::rms(wet, 2000, 8820);
    double late = test::rms(wet, 2 * kSampleRate, 8820);
    EXPECT_GT(early, 1e-3);
    EXPECT_LT(late, early * 1e-2);
    for (double s : wet) ASSERT_TRUE(std::isfinite(s));
}

TEST(Reverb, BiggerRoomRingsLonger) {
    // The window starts one second after the impulse; a ratio of 10 in RMS is 20 dB.
    auto tail = [](double size) { return test::rms(impulseResponse(size, 0.4), kSampleRate, 8820); };
    EXPECT_GT(tail(0.9), 10.0 * tail(0.2));
}

TEST(Reverb, DampingDarkensTheTail) {
    // Compare how much the tail changes sample to sample: a darker tail is smoother.
    auto roughness = [](double damp) {
        Signal wet = impulseResponse(0.7, damp);
        double diff = 0.0, level = 0.0;
        for (std::size_t i = 22050; i < 44100; ++i) {
            diff += std::abs(wet[i] - wet[i - 1]);
            level += std::abs(wet[i]);
        }
        // Dividing by the level removes loudness from the measure, so a tail that is merely
        // quieter does not count as smoother.
        return diff / level;
    };
    EXPECT_LT(roughness(0.8), 0.5 * roughness(0.0));
}

}  // namespace
}  // namespace soundgen
