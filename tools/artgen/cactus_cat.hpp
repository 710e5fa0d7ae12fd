#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// The cat zipped into a spiky cactus suit: green hood with its own ears, face showing.
void draw_cactus_idle(cairo_t* cr, const ArtContext& art, int frame);
void draw_cactus_walk(cairo_t* cr, const ArtContext& art, int frame);
void draw_cactus_jump(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
