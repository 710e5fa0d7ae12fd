#pragma once

#include <cairo.h>

#include "colour.hpp"
#include "point.hpp"

namespace artgen {

enum class Carving { kZigzag, kChevrons, kSpiral, kSun, kPaw, kCatFace };

// Cuts a carving into a stone face `w` x `h` around `centre`, turned with the stone by
// `lean`: grooves in `cut` with a lit lower lip in `lip`. Paint it clipped to the stone.
void carve(cairo_t* cr, Carving carving, Point centre, double w, double h, double lean, const Colour& cut,
           const Colour& lip);

}  // namespace artgen
