#pragma once

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "point.hpp"

namespace artgen {

struct GlyphShape {
    double width = 0;  // ink extent at the chosen size
    double height = 0;
    double left = 0;     // ink left edge relative to the pen
    double top = 0;      // ink top edge above the baseline
    double advance = 0;  // how far the pen moves on
};

// A glyph's ink extent when one font unit is `scale` pixels.
GlyphShape glyph_extent(FT_Face face, char32_t codepoint, double scale);
// How much closer (negative) or further apart two glyphs sit than their advances say.
double kerning(FT_Face face, char32_t left, char32_t right, double scale);
// Adds a glyph's outline to the current path, at that scale, with the pen (on the
// baseline) at `pen_at`.
void glyph_path(cairo_t* cr, FT_Face face, char32_t codepoint, double scale, Point pen_at);

}  // namespace artgen
