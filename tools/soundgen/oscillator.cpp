#include "oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "audio.h"

namespace soundgen {

namespace {

// Smooths the step of a discontinuity at phase 0 over one sample on each side.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

Oscillator::Oscillator(Wave wave, std::uint64_t seed, double pulseWidth)
    : wave_(wave), pulseWidth_(pulseWidth), rng_(seed) {
    if (wave == Wave::Pluck) throw std::invalid_argument("a plucked string is not an oscillator");
}

double Oscillator::next(double freq, double phaseShift) {
    double dt = std::min(std::abs(freq) / kSampleRate, 0.5);
    double p = wrap(phase_ + phaseShift);
    phase_ = wrap(phase_ + freq / kSampleRate);
    switch (wave_) {
        case Wave::Sine: return std::sin(2.0 * std::numbers::pi * p);
        case Wave::Triangle:
            // Starts at zero and rising, like the sine, so attacks line up.
            return 1.0 - 4.0 * std::abs(wrap(p + 0.25) - 0.5);
        case Wave::Square: {
            double value = p < pulseWidth_ ? 1.0 : -1.0;
            return value + polyBlep(p, dt) - polyBlep(wrap(p + 1.0 - pulseWidth_), dt);
        }
        case Wave::Saw: return 2.0 * p - 1.0 - polyBlep(p, dt);
        case Wave::Noise: return rng_.bipolar();
        case Wave::Pluck: break;
    }
    return 0.0;
}

}  // namespace soundgen
