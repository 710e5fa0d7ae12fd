#pragma once

#include <cairo.h>

#include "palette.hpp"
#include "point.hpp"

namespace artgen {

// What Karba wears in the higher rank bands. `crest` is the top of its round body, where a
// hat sits; `body` is the body's centre.
namespace finery {

void cap(cairo_t* cr, Point crest, const Palette& p);
// Drawn behind the body; the hem ripples with the wing beat. The clasp that ties it goes
// over the body afterwards.
void cape(cairo_t* cr, Point body, int frame, const Palette& p);
void clasp(cairo_t* cr, Point body, const Palette& p);
void crown(cairo_t* cr, Point crest, const Palette& p);
// Twinkles around the golden fly, placed differently each frame.
void glints(cairo_t* cr, Point body, int frame, const Palette& p);

}  // namespace finery

}  // namespace artgen
