#pragma once

#include <cstddef>

#include "audio.h"

namespace soundgen::test {

// Fundamental frequency of a steady stretch of signal, by autocorrelation, searched between lo
// and hi Hz. Accurate to a small fraction of a percent on clean tones.
double estimatePitch(const Signal& signal, std::size_t begin, std::size_t count, double lo, double hi);

double rms(const Signal& signal, std::size_t begin, std::size_t count);

// A sine of `freq` Hz and amplitude 1, `count` samples long.
Signal sine(double freq, std::size_t count);

}  // namespace soundgen::test
