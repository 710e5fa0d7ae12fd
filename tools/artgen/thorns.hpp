#pragma once

#include <cairo.h>

#include "colour.hpp"
#include "point.hpp"

namespace artgen {

// A cactus needle from `root` along the unit direction `dir`: a thin spike with a dark edge,
// shared by every spiny thing so all cacti bristle alike.
void needle(cairo_t* cr, Point root, Point dir, double length, const Colour& fill, const Colour& line);

}  // namespace artgen
