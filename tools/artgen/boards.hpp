#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// The results board, 800 x 300: a wooden frame round a dark plain panel the game writes its
// white numbers, coin, badge and bars on, with "SCORE" and "BEST" cut in along the top.
void draw_results_board(cairo_t* cr, const ArtContext& art, int frame);
// The hub's 150 x 170 panel behind the rank: pale sandstone for the black "RANK:" and the
// badge, a brown band along the bottom for the white level line.
void draw_hub_panel(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
