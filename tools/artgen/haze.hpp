#pragma once

#include <cairo.h>

#include "palette.hpp"

namespace artgen {

// How thick the warm afternoon haze lies over scenery: `thin` at row `top` and above,
// `thick` at row `bottom` and below (opacities of the sky's colour).
struct Haze {
    double top, bottom;
    double thin, thick;
};

// Pales what is already painted on the current target toward the sky's colours near the
// horizon. It paints ATOP, so transparent pixels stay clear and only the scenery takes it;
// it is the same along every row, so a repeating tile still repeats.
void haze(cairo_t* cr, const Haze& h, const Palette& p);

}  // namespace artgen
