#include "pluck.h"

#include <algorithm>
#include <cmath>

#include "audio.h"
#include "rng.h"

namespace soundgen {

namespace {

constexpr std::size_t kLineSize = 4096;  // a period of 10.8 Hz, well below any note we play

}  // namespace

Pluck::Pluck(double startFreq, double damping, double tone, std::uint64_t seed)
    : line_(kLineSize, 0.0), damping_(damping), tone_(std::clamp(tone, 0.5, 1.0)) {
    // Fill one period behind the write head with a zero-mean burst.
    std::size_t period =
        std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil(kSampleRate / startFreq)) + 2, 2, kLineSize - 1);
    Rng rng(seed);
    std::vector<double> burst(period);
    double mean = 0.0;
    for (double& s : burst) {
        s = rng.bipolar();
        mean += s;
    }
    mean /= static_cast<double>(period);
    for (std::size_t i = 0; i < period; ++i) line_[kLineSize - period + i] = burst[i] - mean;
}

double Pluck::delayed(double samples) const {
    double whole = std::floor(samples);
    double frac = samples - whole;
    std::size_t d = static_cast<std::size_t>(whole);
    double a = line_[(write_ + kLineSize - d) % kLineSize];
    double b = line_[(write_ + kLineSize - d - 1) % kLineSize];
    return a + (b - a) * frac;
}

double Pluck::next(double freq) {
    // The two-tap loop filter adds (1 - tone) samples of delay; take it off so the pitch is true.
    double delay = std::clamp(kSampleRate / freq - (1.0 - tone_), 1.0, static_cast<double>(kLineSize - 3));
    double value = damping_ * (tone_ * delayed(delay) + (1.0 - tone_) * delayed(delay + 1.0));
    line_[write_] = value;
    write_ = (write_ + 1) % kLineSize;
    return value;
}

}  // namespace soundgen
