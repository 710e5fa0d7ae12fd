/*
 * Converts a complete piece of text to a finite double, the same way under any locale.
 */
#include "number.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace soundgen {

double parseNumber(std::string_view text) {
    double value = 0.0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops quietly at trailing text, so "1.5x" is caught by ptr; it also accepts "inf"
    // and "nan", which isfinite turns away.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        throw std::invalid_argument("not a number: '" + std::string(text) + "'");
    }
    return value;
}

}  // namespace soundgen
