#pragma once

#include <string_view>

namespace soundgen {

// Whole-string decimal parse; throws std::invalid_argument naming the text on any leftover.
double parseNumber(std::string_view text);

}  // namespace soundgen
