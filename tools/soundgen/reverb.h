#pragma once

#include <vector>

#include "audio.h"

namespace soundgen {

// Small room: parallel damped combs into a chain of all-passes. Returns only the wet signal so
// callers choose how much of it to mix back.
class Reverb {
public:
    // size 0..1 sets how long the room rings; damp 0..1 how quickly the highs die away.
    Reverb(double size, double damp);

    Signal wet(const Signal& dry);

private:
    struct Comb {
        std::vector<double> line;
        std::size_t pos = 0;
        double filtered = 0.0;
    };
    struct Allpass {
        std::vector<double> line;
        std::size_t pos = 0;
    };

    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    double feedback_;
    double damp_;
};

}  // namespace soundgen
