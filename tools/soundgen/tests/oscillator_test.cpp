/*
 * Exercises Oscillator one sample at a time and judges the output by measured pitch, peak, mean
 * and level instead of stored waveforms. The oscillator keeps its phase between next() calls, so
 * each case builds a fresh one, and run() collects consecutive samples where a whole signal is
 * needed.
 */
#include "oscillator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "audio.h"
#include "probe.h"

namespace soundgen {
namespace {

Signal run(Oscillator& osc, double freq, std::size_t count) {
    Signal out(count);
    for (double& s : out) s = osc.next(freq);
    return out;
}

TEST(Oscillator, EveryPitchedWavePlaysInTuneWithinRange) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw}) {
        for (double freq : {55.0, 440.0, 3520.0}) {
            Oscillator osc(wave, 1);
            Signal out = run(osc, freq, 16384);
            // Searching within a factor of 1.5 either way leaves out the octaves, so a wave
            // playing at half or double the pitch cannot pass.
            EXPECT_NEAR(test::estimatePitch(out, 0, 8192, freq / 1.5, freq * 1.5) / freq, 1.0, 0.002)
                << "wave " << static_cast<int>(wave) << " at " << freq;
            // Average over whole cycles only; a partial cycle of a square wave is not an offset.
            const double cycles = std::floor(static_cast<double>(out.size()) * freq / kSampleRate);
            // At 55 Hz, 16384 samples hold 20.4 cycles, so 20 whole cycles, or 16036 samples, are
            // averaged.
            const std::size_t whole = static_cast<std::size_t>(cycles * kSampleRate / freq);
            double peak = 0.0, mean = 0.0;
            for (std::size_t i = 0; i < whole; ++i) {
                peak = std::max(peak, std::abs(out[i]));
                mean += out[i] / static_cast<double>(whole);
            }
            EXPECT_LT(peak, 1.2) << static_cast<int>(wave);
            EXPECT_NEAR(mean, 0.0, 0.005) << static_cast<int>(wave);
        }
    }
}

TEST(Oscillator, SineAndTriangleStartAtZeroRising) {
    for (Wave wave : {Wave::Sine, Wave::Triangle}) {
        Oscillator osc(wave, 1);
        // The exact zero requires next() to return the value at the current phase before advancing
        // it.
        EXPECT_EQ(osc.next(440.0), 0.0);
        EXPECT_GT(osc.next(440.0), 0.0);
    }
}

TEST(Oscillator, HalfCyclePhaseShiftInvertsTheSine) {
    Oscillator plain(Wave::Sine, 1);
    Oscillator shifted(Wave::Sine, 1);
    for (int i = 0; i < 500; ++i) {
        double a = plain.next(300.0);
        // The shift is measured in cycles, so 0.5 is half a turn and sin(x + pi) = -sin(x).
        double b = shifted.next(300.0, 0.5);
        ASSERT_NEAR(a, -b, 1e-9) << i;
    }
}

TEST(Oscillator, NoiseIsRepeatableAndSeedDependent) {
    Oscillator a(Wave::Noise, 7), b(Wave::Noise, 7), c(Wave::Noise, 8);
    Signal sa = run(a, 0.0, 1000), sb = run(b, 0.0, 1000), sc = run(c, 0.0, 1000);
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, sc);
    // A uniform spread over [-1, 1) has variance 1/3, hence an RMS near 0.577.
    EXPECT_NEAR(test::rms(sa, 0, 1000), 1.0 / std::sqrt(3.0), 0.05);  // uniform in [-1, 1)
}

TEST(Oscillator, RefusesToBeAPluckedString) { EXPECT_THROW(Oscillator(Wave::Pluck, 1), std::invalid_argument); }

}  // namespace
}  // namespace soundgen
