/*
 * Measures and generates signals for the sound tests. The pitch estimate correlates a stretch with
 * delayed copies of itself, picks the shortest delay that matches nearly as well as the best, and
 * refines it to a fraction of a sample.
 */
#include "probe.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace soundgen::test {

double estimatePitch(const Signal& signal, std::size_t begin, std::size_t count, double lo, double hi) {
    const std::size_t minLag = static_cast<std::size_t>(kSampleRate / hi);
    const std::size_t maxLag = static_cast<std::size_t>(kSampleRate / lo) + 1;
    std::vector<double> r(maxLag + 2, 0.0);
    // One extra lag on each side gives every candidate two neighbours; hi must not exceed
    // kSampleRate, or minLag - 1 would wrap around.
    for (std::size_t lag = minLag - 1; lag <= maxLag + 1; ++lag) {
        double sum = 0.0, ea = 0.0, eb = 0.0;
        for (std::size_t i = begin; i + lag < begin + count; ++i) {
            sum += signal[i] * signal[i + lag];
            ea += signal[i] * signal[i];
            eb += signal[i + lag] * signal[i + lag];
        }
        // Dividing by both energies stops a decaying signal from favouring short lags, and the
        // tiny constant avoids 0/0 on silence.
        r[lag] = sum / std::sqrt(ea * eb + 1e-30);
    }
    double best = *std::max_element(r.begin() + static_cast<long>(minLag), r.begin() + static_cast<long>(maxLag) + 1);
    // The first lag close to the best is the period; later ones are its multiples.
    for (std::size_t lag = minLag; lag <= maxLag; ++lag) {
        if (r[lag] >= 0.97 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
            double a = r[lag - 1], b = r[lag], c = r[lag + 1];
            double denom = a - 2.0 * b + c;
            // This is the vertex of the parabola through three points: 0.90, 0.99, 0.94 give 0.5 *
            // -0.04 / -0.14 = 0.14 samples.
            double shift = denom != 0.0 ? 0.5 * (a - c) / denom : 0.0;
            return kSampleRate / (static_cast<double>(lag) + shift);
        }
    }
    return 0.0;
}

// The window must lie inside the signal, and count must not be zero.
double rms(const Signal& signal, std::size_t begin, std::size_t count) {
    double sum = 0.0;
    for (std::size_t i = begin; i < begin + count; ++i) sum += signal[i] * signal[i];
    return std::sqrt(sum / static_cast<double>(count));
}

Signal sine(double freq, std::size_t count) {
    Signal out(count);
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = std::sin(2.0 * std::numbers::pi * freq * static_cast<double>(i) / kSampleRate);
    }
    return out;
}

}  // namespace soundgen::test
