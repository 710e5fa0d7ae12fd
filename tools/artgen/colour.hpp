#pragma once

namespace artgen {

// Straight (not premultiplied) colour, channels in 0..1.
struct Colour {
    double r = 0;
    double g = 0;
    double b = 0;

    // t = 0 gives *this, t = 1 gives other.
    Colour mix(const Colour& other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
    }
    friend bool operator==(const Colour&, const Colour&) = default;
};

}  // namespace artgen
