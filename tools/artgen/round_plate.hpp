#pragma once

#include <cairo.h>

#include "colour.hpp"
#include "point.hpp"

namespace artgen {

// The round button the screens' icons sit on: a disc on a darker side `depth` pixels tall,
// with a raised rim and a shine at the top left, lit like the push buttons.
struct RoundPlate {
    Point centre;
    double radius;
    double depth;

    struct Look {
        Colour face, light, shade, side;
    };

    void paint(cairo_t* cr, const Look& look, const Colour& line) const;

    static constexpr double kLine = 2.5;
};

}  // namespace artgen
