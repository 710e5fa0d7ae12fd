#pragma once

#include <cstdint>
#include <string_view>

namespace soundgen {

// Our own generator (splitmix64) so every build renders the same bytes with any standard library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t next();
    double uniform();  // [0, 1)
    double bipolar();  // [-1, 1)

private:
    std::uint64_t state_;
};

// Stable seed derived from a name, so a sound keeps its noise when others are added or reordered.
std::uint64_t seedFrom(std::string_view name, std::uint64_t salt);

}  // namespace soundgen
