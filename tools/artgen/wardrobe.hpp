#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// The wardrobe's and the shop's frames and plates.
// The 60 x 60 slot behind a hat's icon: plain (frame 0) or the worn hat's, with a gold rim (frame 1).
void draw_item_slot(cairo_t* cr, const ArtContext& art, int frame);
// A plain light plate, 220 x 36, for a hat's name.
void draw_name_plate(cairo_t* cr, const ArtContext& art, int frame);
// A light plate, 350 x 84, for up to three lines of a hat's description in black.
void draw_info_plate(cairo_t* cr, const ArtContext& art, int frame);
// The shop's cases, 48 x 48: frame 1 the random box, frame 3 the hot chest; 0 and 2 stay empty.
void draw_case_icon(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
