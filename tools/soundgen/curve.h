#pragma once

#include <string_view>
#include <vector>

namespace soundgen {

// A value that moves through breakpoints over a voice's held time (u = 0 at the start, 1 at release).
// Written as "220>880" (evenly spaced) or "500>900@0.3>420" (a point placed at 30%).
class Curve {
public:
    // Pitches and cutoffs glide geometrically so a sweep sounds even to the ear.
    enum class Interp { Linear, Geometric };

    static Curve constant(double value);
    static Curve parse(std::string_view text, Interp interp);  // throws std::invalid_argument

    double at(double u) const;

private:
    struct Point {
        double u;
        double value;
    };

    std::vector<Point> points_;
    Interp interp_ = Interp::Linear;
};

}  // namespace soundgen
