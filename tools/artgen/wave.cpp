/*
 * Sums the sine terms on top of the base height at a given x.
 */
#include "wave.hpp"

#include <cmath>
#include <numbers>

namespace artgen {

double Wave::at(double x) const {
    double y = base_;
    for (const Term& t : terms_) y += t.amplitude * std::sin(2 * std::numbers::pi * t.cycles * x / period_ + t.phase);
    return y;
}

}  // namespace artgen
