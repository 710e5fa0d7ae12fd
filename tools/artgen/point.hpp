#pragma once

#include <cmath>

namespace artgen {

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    Point operator*(double k) const { return {x * k, y * k}; }
    // Turned about the origin; positive angles turn clockwise on screen (y grows down).
    Point rotated(double angle) const {
        const double c = std::cos(angle), s = std::sin(angle);
        return {x * c - y * s, x * s + y * c};
    }
};

}  // namespace artgen
