/*
 * Runs a two-integrator filter one sample at a time, carrying two state values between calls, so
 * samples must arrive in order and each signal needs its own instance.
 */
#include "svf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio.h"

namespace soundgen {

Svf::Svf(FilterMode mode, double resonance) : mode_(mode), k_(1.0 / std::max(resonance, 0.1)) {}

double Svf::process(double input, double cutoff) {
    if (mode_ == FilterMode::None) return input;
    // The tangent below grows without bound as the cutoff nears half the sample rate, so the clamp
    // stops at 0.45 of it.
    double fc = std::clamp(cutoff, 10.0, 0.45 * kSampleRate);
    double g = std::tan(std::numbers::pi * fc / kSampleRate);
    double a1 = 1.0 / (1.0 + g * (g + k_));
    double a2 = g * a1;
    double a3 = g * a2;
    double v3 = input - ic2_;
    double v1 = a1 * ic1_ + a2 * v3;
    double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    switch (mode_) {
        case FilterMode::Lowpass: return v2;
        case FilterMode::Highpass: return input - k_ * v1 - v2;
        case FilterMode::Bandpass: return k_ * v1;
        case FilterMode::None: break;
    }
    return input;
}

}  // namespace soundgen
