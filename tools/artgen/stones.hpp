#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// The stone blocks in the cat's way: frame t of the plain sprite is stone shape t, from a
// small cube up to a tall pile, each resting on the frame's bottom row (the ground).
void draw_stone(cairo_t* cr, const ArtContext& art, int frame);
// Shape `shape` again, in banded sandstone with a carving: the same outline, pixel for pixel.
void paint_carved_stone(cairo_t* cr, const ArtContext& art, int shape);

// The carved sprites hold one shape each; the sprite table needs one drawer per sprite.
template <int Shape>
void draw_carved_stone(cairo_t* cr, const ArtContext& art, int) {
    paint_carved_stone(cr, art, Shape);
}

}  // namespace artgen
