#pragma once

#include <vector>

#include "audio.h"

namespace soundgen {

// Feedback delay: each repeat comes back `feedback` times quieter, slightly darker than the last.
class Echo {
public:
    Echo(double delaySeconds, double feedback, double mix);

    void apply(Signal& signal);

private:
    std::vector<double> line_;
    double feedback_;
    double mix_;
};

}  // namespace soundgen
