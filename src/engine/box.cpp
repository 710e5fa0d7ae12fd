/*
 * Combines the horizontal and vertical gaps between two boxes, so gaps of 3 and 4 give 5.
 */
#include "engine/box.h"

#include <cmath>

namespace engine {

double Box::distance(const Box& o) const {
    const double dx = std::max({0.0, o.left - right, left - o.right});
    const double dy = std::max({0.0, o.top - bottom, top - o.bottom});
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace engine
