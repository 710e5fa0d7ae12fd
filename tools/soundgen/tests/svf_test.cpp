/*
 * Checks the filter through its effect on sine tones. A table pairs settings with an allowed range
 * of gain, measured after the filter has settled, and a separate case switches the cutoff abruptly
 * to see that the output stays bounded.
 */
#include "svf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "probe.h"

namespace soundgen {
namespace {

// One row of the table: filter settings, the frequency of the test tone in Hz, and the inclusive
// limits for output level over input level.
struct GainCase {
    FilterMode mode;
    double cutoff;
    double resonance;
    double inputFreq;
    double minGain;
    double maxGain;
};

double steadyGain(const GainCase& c) {
    Svf filter(c.mode, c.resonance);
    Signal in = test::sine(c.inputFreq, 44100);
    Signal out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = filter.process(in[i], c.cutoff);
    // Both levels come from the second half second, so the filter's start-up transient does not
    // affect the ratio.
    return test::rms(out, 22050, 22050) / test::rms(in, 22050, 22050);
}

TEST(Svf, PassesAndStopsTheRightBands) {
    // The band-pass rows at 1600 and 625 Hz lie a factor of 1.6 above and below the centre, so
    // both sides of the peak are held to the same limit.
    const GainCase cases[] = {
        {FilterMode::None, 1000, 0.707, 5000, 0.999, 1.001},
        {FilterMode::Lowpass, 1000, 0.707, 100, 0.98, 1.02},
        {FilterMode::Lowpass, 1000, 0.707, 1000, 0.66, 0.75},  // -3 dB at the cutoff
        {FilterMode::Lowpass, 1000, 0.707, 8000, 0.0, 0.03},
        {FilterMode::Highpass, 1000, 0.707, 8000, 0.97, 1.03},
        {FilterMode::Highpass, 1000, 0.707, 100, 0.0, 0.02},
        // Band-pass is unity at its centre whatever the resonance, so narrow formants stay audible.
        {FilterMode::Bandpass, 1000, 0.707, 1000, 0.97, 1.03},
        {FilterMode::Bandpass, 1000, 8.0, 1000, 0.97, 1.03},
        {FilterMode::Bandpass, 1000, 8.0, 1600, 0.0, 0.15},
        {FilterMode::Bandpass, 1000, 8.0, 625, 0.0, 0.15},
        {FilterMode::Lowpass, 30000, 0.707, 5000, 0.9, 1.1},  // cutoffs past Nyquist are clamped
    };
    for (const GainCase& c : cases) {
        double gain = steadyGain(c);
        EXPECT_GE(gain, c.minGain) << static_cast<int>(c.mode) << " cut " << c.cutoff << " at " << c.inputFreq;
        EXPECT_LE(gain, c.maxGain) << static_cast<int>(c.mode) << " cut " << c.cutoff << " at " << c.inputFreq;
    }
}

TEST(Svf, StaysStableWhileTheCutoffSweepsFast) {
    Svf filter(FilterMode::Lowpass, 20.0);
    Signal in = test::sine(300, 44100);
    double peak = 0.0;
    for (std::size_t i = 0; i < in.size(); ++i) {
        // The cutoff jumps every 100 samples, about 2.3 ms. Its low value equals the tone's 300
        // Hz, where a resonance of 20 rings hardest.
        double cutoff = (i / 100) % 2 ? 300.0 : 15000.0;
        peak = std::max(peak, std::abs(filter.process(in[i], cutoff)));
    }
    // The bound is loose on purpose: resonance may amplify the tone, but the state must not grow
    // without limit.
    EXPECT_LT(peak, 100.0);
    EXPECT_TRUE(std::isfinite(peak));
}

}  // namespace
}  // namespace soundgen
