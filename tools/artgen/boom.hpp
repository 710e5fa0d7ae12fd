#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// The flash when something hits the cat: a spiky burst, a little different every frame so
// it flickers while the game spins and stretches it.
void draw_boom(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
