#pragma once

#include <cstdint>

#include "rng.h"
#include "wave.h"

namespace soundgen {

// Phase-accumulating oscillator. Saw and square use PolyBLEP corrections so high notes stay clean.
class Oscillator {
public:
    // Wave::Pluck is not an oscillator (see Pluck); passing it throws std::invalid_argument.
    Oscillator(Wave wave, std::uint64_t seed, double pulseWidth = 0.5);

    // One sample at `freq` Hz; `phaseShift` (in cycles) lets a modulator bend the phase (FM).
    double next(double freq, double phaseShift = 0.0);

private:
    Wave wave_;
    double pulseWidth_;
    double phase_ = 0.0;
    Rng rng_;
};

}  // namespace soundgen
