#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// The cheater, a vulture in boxing gloves that hovers over the track and punches down at
// the cat: bobbing in the air,
void draw_cheater_rest(cairo_t* cr, const ArtContext& art, int frame);
// the punch, a glove swinging down below its usual reach and back,
void draw_cheater_punch(cairo_t* cr, const ArtContext& art, int frame);
// laughing after a hit,
void draw_cheater_laugh(cairo_t* cr, const ArtContext& art, int frame);
// red-faced when it missed,
void draw_cheater_rage(cairo_t* cr, const ArtContext& art, int frame);
// and looking up, surprised.
void draw_cheater_realize(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
