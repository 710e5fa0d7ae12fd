#pragma once
#include <cstdint>
#include <initializer_list>

namespace engine {

// The one random source of the whole game. A small xoshiro256** so that a seed gives the same
// run on every machine and compiler (std:: distributions are not portable).
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    // A real in [0, n).
    double real(double n);
    // An integer from 0 to n, both ends included (n < 0 gives 0).
    int integer(int n);
    // One of the listed values, each with equal chance.
    template <class T>
    T choose(std::initializer_list<T> values) {
        return values.begin()[integer(static_cast<int>(values.size()) - 1)];
    }
    std::uint64_t next();

private:
    std::uint64_t s_[4]{};
};

}  // namespace engine
