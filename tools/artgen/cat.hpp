#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// The plain ginger cat. Its head is drawn without ears: s_player_nohat (or a hat) adds them.
void draw_player_idle(cairo_t* cr, const ArtContext& art, int frame);
void draw_player_walk(cairo_t* cr, const ArtContext& art, int frame);
void draw_player_jump(cairo_t* cr, const ArtContext& art, int frame);
// Just the ears, one frame per walk frame, placed on that frame's head.
void draw_player_ears(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
