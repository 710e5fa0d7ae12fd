#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

// Karplus-Strong string: a noise burst circulating in a delay line one period long, losing a
// little energy and brightness on every pass. Used for the bass, the oud-like lead and coins.
class Pluck {
public:
    // damping: energy kept per pass (0.99..0.9999). tone: 0.5 dulls fastest, 1 keeps every overtone.
    Pluck(double startFreq, double damping, double tone, std::uint64_t seed);

    double next(double freq);

private:
    double delayed(double samples) const;

    std::vector<double> line_;
    std::size_t write_ = 0;
    double damping_;
    double tone_;
};

}  // namespace soundgen
