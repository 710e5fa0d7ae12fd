#pragma once

#include <string_view>

namespace soundgen {

// Equal-tempered frequency of a note name such as "A4", "G#3" or "Bb1" (A4 = 440 Hz).
// Throws std::invalid_argument for anything else.
double noteFrequency(std::string_view name);

}  // namespace soundgen
