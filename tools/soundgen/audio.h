#pragma once

#include <vector>

namespace soundgen {

// Everything is rendered at CD rate; the game's mixer opens the device at the same rate.
inline constexpr int kSampleRate = 44100;

// Mono samples at full precision until the final conversion to 16-bit.
using Signal = std::vector<double>;

}  // namespace soundgen
