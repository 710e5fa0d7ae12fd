#pragma once
#include <algorithm>

namespace engine {

// An axis-aligned rectangle in room pixels: [left, right) x [top, bottom).
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;

    bool overlaps(const Box& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
    // Shortest distance between the two boxes; 0 when they touch or overlap.
    double distance(const Box& o) const;
    Box moved(double dx, double dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
};

}  // namespace engine
