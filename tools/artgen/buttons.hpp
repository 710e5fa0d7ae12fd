#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// The screens' push button, 180 x 56: frame 0 up, frame 1 pressed, the face in one place.
void draw_button_body(cairo_t* cr, const ArtContext& art, int frame);
// The words the game lays over that button, one per frame, centred on its face.
void draw_button_label(cairo_t* cr, const ArtContext& art, int frame);
// The shop's sell button, 140 x 52: frame 0 ready, frame 1 switched off with its word greyed in.
void draw_sell_body(cairo_t* cr, const ArtContext& art, int frame);
// "SELL", laid over the ready sell button.
void draw_sell_label(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
