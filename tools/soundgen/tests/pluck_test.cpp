/*
 * Checks the tuning and decay of the plucked string by rendering it at a constant frequency with a
 * fixed seed, so that differences between renders come from the parameters alone.
 */
#include "pluck.h"

#include <gtest/gtest.h>

#include "audio.h"
#include "probe.h"

namespace soundgen {
namespace {

Signal pluck(double freq, double damping, double tone, std::size_t count) {
    Pluck string(freq, damping, tone, 99);
    Signal out(count);
    for (double& s : out) s = string.next(freq);
    return out;
}

// The loop filter's extra delay must be compensated, or every bass note plays flat.
TEST(Pluck, PlaysInTuneAcrossRangeAndTone) {
    for (double freq : {41.2, 82.41, 329.6, 1318.5}) {
        for (double tone : {0.5, 0.62, 0.9}) {
            Signal out = pluck(freq, 0.998, tone, 12000);
            // Skipping 4000 samples leaves the noisy onset out; the 8000 that follow reach exactly
            // to the end of the 12000 rendered.
            double measured = test::estimatePitch(out, 4000, 8000, freq / 1.5, freq * 1.5);
            EXPECT_NEAR(measured / freq, 1.0, 0.003) << freq << " Hz, tone " << tone;
        }
    }
}

TEST(Pluck, DiesAwayFasterWithMoreDamping) {
    Signal soft = pluck(220.0, 0.999, 0.5, 44100);
    Signal hard = pluck(220.0, 0.98, 0.5, 44100);
    double start = test::rms(soft, 0, 2000);
    EXPECT_LT(test::rms(soft, 40000, 2000), 0.5 * start);
    // Comparing the two late windows isolates the effect of damping, as pitch, tone and seed are
    // the same.
    EXPECT_LT(test::rms(hard, 40000, 2000), 0.05 * test::rms(soft, 40000, 2000));
    EXPECT_GT(start, 0.1);
}

}  // namespace
}  // namespace soundgen
