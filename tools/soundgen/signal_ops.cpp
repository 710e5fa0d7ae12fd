/*
 * Operations on whole sample buffers: measuring and scaling the peak, fading the ends, removing a
 * constant offset and folding a tail back over a loop.
 */
#include "signal_ops.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

double peakOf(const Signal& signal) {
    double peak = 0.0;
    for (double s : signal) peak = std::max(peak, std::abs(s));
    return peak;
}

void normalisePeak(Signal& signal, double peakDb) {
    double peak = peakOf(signal);
    if (peak <= 0.0) return;
    double scale = std::pow(10.0, peakDb / 20.0) / peak;
    for (double& s : signal) s *= scale;
}

void fadeEdges(Signal& signal, double fadeInSeconds, double fadeOutSeconds) {
    auto ramp = [&](double seconds, auto&& index) {
        // A fade longer than the signal is cut to its length. An empty signal gives a count of 0,
        // so neither the division nor the index below is reached.
        std::size_t count = std::min(signal.size(), static_cast<std::size_t>(seconds * kSampleRate));
        for (std::size_t i = 0; i < count; ++i) {
            // Starts at 0, so the outermost sample is silenced completely; the fade-out uses the
            // same ramp with mirrored indices.
            double x = static_cast<double>(i) / static_cast<double>(count);
            signal[index(i)] *= 0.5 - 0.5 * std::cos(std::numbers::pi * x);
        }
    };
    ramp(fadeInSeconds, [](std::size_t i) { return i; });
    ramp(fadeOutSeconds, [&](std::size_t i) { return signal.size() - 1 - i; });
}

void removeDc(Signal& signal) {
    constexpr double kPole = 0.9972;  // about 20 Hz at 44.1 kHz
    double previousIn = 0.0;
    double previousOut = 0.0;
    for (double& s : signal) {
        // The difference cancels a constant input and the pole lets what is left decay: a steady 1
        // comes out as 1, 0.9972, 0.9944 and so on.
        double out = s - previousIn + kPole * previousOut;
        previousIn = s;
        previousOut = out;
        s = out;
    }
}

void foldLoop(Signal& signal, std::size_t loopLength) {
    if (loopLength == 0) return;
    // With a loop of 4, samples 4 and 8 both land on 0. Targets stay below loopLength and sources
    // at or above it, so nothing is added twice.
    for (std::size_t i = loopLength; i < signal.size(); ++i) signal[i % loopLength] += signal[i];
    // Also pads a signal shorter than the loop with silence.
    signal.resize(loopLength, 0.0);
}

}  // namespace soundgen
