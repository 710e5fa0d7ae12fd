#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// Rank badges 0 to 32, 40 x 40, one per frame. Rank 0 is the recruit's plain leather badge.
// Ranks 1 to 32 come in eight tiers of four, each tier with its own shape and metal (bronze,
// silver, gold, jade, sapphire, ruby, amethyst, diamond) and each step of a tier one more
// chevron; the very top rank wears a crown.
void draw_rank_badge(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
