#pragma once

#include <cairo.h>

#include <span>

#include "art_context.hpp"
#include "sprite_drawers.hpp"

namespace artgen {

// The hats' overlays, s_hat_01 to s_hat_57: six frames each, one for each walk frame, placed on
// that frame's head (frame 0 also fits the idle and jump bodies, whose head is where walk
// frame 0 has it).
std::span<const SpriteArt> hat_overlays();
// One icon per hat id, frame = id: the hat alone, large and centred, and a gem in its rarity's
// colour. Frame 0 (no hat) is left empty.
void draw_hat_icon(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
