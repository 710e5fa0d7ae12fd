/*
 * Turns 64-bit state or coordinates into well-scrambled numbers using only integer steps and one
 * exact scaling. Rng advances its state once per draw, so the order of calls decides the results,
 * while hash01 keeps no state.
 */
#include "rng.hpp"

namespace artgen {

namespace {

std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// The top 53 bits fill a double exactly, so the result stays below 1.
double to_unit(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1.0p-53; }

}  // namespace

std::uint64_t Rng::next() {
    state_ += 0x9e3779b97f4a7c15ULL;
    return mix(state_);
}

double Rng::uniform(double lo, double hi) { return lo + (hi - lo) * to_unit(next()); }

int Rng::between(int lo, int hi) {
    // Needs lo <= hi; between(3, 6) has a span of 4.
    const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    return lo + static_cast<int>(next() % span);
}

double hash01(std::uint64_t seed, int x, int y) {
    // The unsigned cast stops a negative x from spilling into y's upper half.
    const std::uint64_t key = seed * 0x9e3779b97f4a7c15ULL ^ static_cast<std::uint32_t>(x) ^
                              static_cast<std::uint64_t>(static_cast<std::uint32_t>(y)) << 32;
    return to_unit(mix(mix(key)));
}

}  // namespace artgen
