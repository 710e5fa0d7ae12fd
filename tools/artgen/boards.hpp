#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// The results board, a 1240 x 300 wooden band across the whole screen: nailed trim along its
// top and bottom edges round a dark plain panel the game writes its captions, white numbers,
// coin, badge and bars on.
void draw_results_board(cairo_t* cr, const ArtContext& art, int frame);
// The hub's 150 x 170 panel behind the rank: pale sandstone for the black "RANK:" and the
// badge, a brown band along the bottom for the white level line.
void draw_hub_panel(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
