#include "ui.hpp"

#include "outline_path.hpp"
#include "pen.hpp"

namespace artgen {

namespace {

constexpr double kDigitHeight = 35;  // ink height of a digit before the outline
constexpr double kDigitLine = 5;     // half of it shows outside the white
constexpr double kFrameWidth = 40;
constexpr double kBaseline = 42.5;

}  // namespace

void draw_digit(cairo_t* cr, const ArtContext& art, int frame) {
    FT_Face face = art.fonts.face("DejaVuSans-Bold.ttf");
    const char32_t digit = U'0' + static_cast<char32_t>(frame);
    // Scale from the height of "0" so every digit shares one size and baseline.
    const double scale = kDigitHeight / glyph_extent(face, U'0', 1.0).height;
    const GlyphShape shape = glyph_extent(face, digit, scale);
    const Point pen_at{(kFrameWidth - shape.width) / 2 - shape.left, kBaseline};
    glyph_path(cr, face, digit, scale, pen_at);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    pen::stroke(cr, art.palette["outline"], kDigitLine);
    glyph_path(cr, face, digit, scale, pen_at);
    pen::colour(cr, art.palette["digit_fill"]);
    cairo_fill(cr);
}

void draw_solid_block(cairo_t* cr, const ArtContext& art, int) {
    pen::colour(cr, art.palette["sand"]);
    cairo_paint(cr);
}

}  // namespace artgen
