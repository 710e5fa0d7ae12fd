#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// The cat with a pair of owl wings on its shoulders; the jump is one flap cycle.
void draw_owl_idle(cairo_t* cr, const ArtContext& art, int frame);
void draw_owl_walk(cairo_t* cr, const ArtContext& art, int frame);
void draw_owl_jump(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
