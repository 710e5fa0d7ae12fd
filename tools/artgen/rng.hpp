#pragma once

#include <cstdint>

namespace artgen {

// A small seeded generator (SplitMix64). The standard distributions are not pinned down
// across library versions, and the art must come out byte-identical on every build.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    // Uniform in [lo, hi).
    double uniform(double lo, double hi);
    // Uniform integer in [lo, hi].
    int between(int lo, int hi);

private:
    std::uint64_t state_;
};

// A fixed pseudo-random value in [0, 1) for integer coordinates, for textures that must
// tile: callers wrap the coordinates themselves.
double hash01(std::uint64_t seed, int x, int y);

}  // namespace artgen
