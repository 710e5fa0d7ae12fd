#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// The screens' round 64 x 64 buttons: options (a gear), the maker's social page (a speech
// bubble with a paw) and leaving the game (a power sign on red).
void draw_options_button(cairo_t* cr, const ArtContext& art, int frame);
void draw_social_button(cairo_t* cr, const ArtContext& art, int frame);
void draw_exit_button(cairo_t* cr, const ArtContext& art, int frame);
// The 96 x 96 music and sound switches: frame 0 off (grey, struck through), frame 1 on.
void draw_music_switch(cairo_t* cr, const ArtContext& art, int frame);
void draw_sound_switch(cairo_t* cr, const ArtContext& art, int frame);
// The world table's switch, the same way: a globe.
void draw_world_switch(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
