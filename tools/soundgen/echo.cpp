/*
 * Mixes decaying repeats of a signal into it in place, using a ring buffer as long as the delay.
 */
#include "echo.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Echo::Echo(double delaySeconds, double feedback, double mix)
    : line_(std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(delaySeconds * kSampleRate))), 0.0),
      feedback_(feedback),
      mix_(mix) {}

void Echo::apply(Signal& signal) {
    std::size_t pos = 0;
    double dark = 0.0;
    for (double& s : signal) {
        // This slot was written one full delay ago, so read it before the new sample replaces it.
        double repeat = line_[pos];
        dark += 0.45 * (repeat - dark);  // soften each repeat like air would
        line_[pos] = s + feedback_ * dark;
        s += mix_ * dark;
        pos = (pos + 1) % line_.size();
    }
}

}  // namespace soundgen
