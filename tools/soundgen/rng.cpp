/*
 * Produces repeatable random numbers by stepping a 64-bit counter and scrambling it, and hashes
 * names into seeds through the same generator.
 */
#include "rng.h"

namespace soundgen {

std::uint64_t Rng::next() {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, so the result can't round up to 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double Rng::bipolar() { return uniform() * 2.0 - 1.0; }

std::uint64_t seedFrom(std::string_view name, std::uint64_t salt) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;  // FNV-1a
    for (char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ULL;
    }
    // Salt 0 leaves the name's hash as it is; other salts give the same name different seeds.
    Rng mix(hash ^ (salt * 0x9E3779B97F4A7C15ULL));
    return mix.next();
}

}  // namespace soundgen
