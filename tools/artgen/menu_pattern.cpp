/*
 * Fills the tile with the base colour, then stamps a fixed table of small flat motifs over it.
 * Each table entry gives a kind, a centre, a size and an angle, and the drawing loop picks the
 * matching helper. The helpers draw without outlines, and the sun also relies on the base colour
 * already lying beneath it.
 */
#include "menu_pattern.hpp"

#include <cmath>
#include <numbers>

#include "pen.hpp"

namespace artgen {

namespace {

enum class Motif { kPaw, kCactus, kSun, kDot };
struct Placed {
    Motif motif;
    Point at;
    // A scale for paws, cacti and suns, but the radius in pixels for dots.
    double size;
    // In radians; cacti and dots ignore it.
    double angle;
};
// Laid out by hand on the 256 x 256 tile so no rows or columns line up.
constexpr Placed kMotifs[] = {
    {Motif::kPaw, {52, 58}, 1.0, -0.35},    {Motif::kPaw, {188, 168}, 0.9, 0.45}, {Motif::kCactus, {176, 52}, 1.0, 0.0},
    {Motif::kCactus, {66, 196}, 0.85, 0.0}, {Motif::kSun, {128, 116}, 1.0, 0.2},  {Motif::kDot, {118, 30}, 4.0, 0},
    {Motif::kDot, {236, 94}, 5.0, 0},       {Motif::kDot, {20, 132}, 3.5, 0},     {Motif::kDot, {132, 222}, 4.5, 0},
    {Motif::kDot, {236, 238}, 3.0, 0},      {Motif::kDot, {96, 150}, 2.5, 0},     {Motif::kDot, {210, 118}, 2.5, 0},
};

void paw(cairo_t* cr, const Placed& m, const Palette& p) {
    cairo_save(cr);
    // Moving first, then turning and scaling, lets the pad and toes be given around the paw's own
    // centre: a toe at y -16 lands 14.4 pixels from it at size 0.9.
    cairo_translate(cr, m.at.x, m.at.y);
    cairo_rotate(cr, m.angle);
    cairo_scale(cr, m.size, m.size);
    // Main pad: a rounded triangle, wider at the bottom.
    pen::smooth_closed(cr, {{0, -6}, {11, 4}, {7, 11}, {0, 10}, {-7, 11}, {-11, 4}});
    for (const Point& toe : {Point{-13, -8}, Point{-5, -16}, Point{5, -16}, Point{13, -8}})
        pen::ellipse(cr, toe, 4.4, 5.4);
    pen::colour(cr, p["menu_paw"]);
    cairo_fill(cr);
    cairo_restore(cr);
}

void cactus(cairo_t* cr, const Placed& m, const Palette& p) {
    const Colour& c = p["menu_cactus"];
    const double s = m.size;
    const Point base = m.at + Point{0, 22 * s};
    // Fill and line share one colour and the line width is 0, so trunk and arms merge into a
    // single silhouette. At size 0.85 and y 196 the trunk runs from 214.7 up to 179.
    pen::limb(cr, base, m.at + Point{0, -20 * s}, 12 * s, c, c, 0);
    pen::limb(cr, {m.at + Point{0, 4 * s}, m.at + Point{11 * s, 3 * s}, m.at + Point{12 * s, -9 * s}}, 8 * s, c, c, 0);
    pen::limb(cr, {m.at + Point{0, -2 * s}, m.at + Point{-10 * s, -3 * s}, m.at + Point{-11 * s, -13 * s}}, 8 * s, c, c,
              0);
    cairo_move_to(cr, base.x - 14 * s, base.y + 4 * s);
    cairo_line_to(cr, base.x + 14 * s, base.y + 4 * s);
    pen::stroke(cr, c, 3 * s);
}

void sun(cairo_t* cr, const Placed& m, const Palette& p) {
    pen::star(cr, m.at, 17 * m.size, 12 * m.size, 10, m.angle);
    pen::colour(cr, p["menu_sun"]);
    cairo_fill(cr);
    // A disc of the background colour, radius 9, then a sun disc of 6.5 leave a ring 2.5 wide that
    // looks like a gap between rays and core.
    pen::ellipse(cr, m.at, 9 * m.size, 9 * m.size);
    pen::colour(cr, p["menu_base"]);
    cairo_fill(cr);
    pen::ellipse(cr, m.at, 6.5 * m.size, 6.5 * m.size);
    pen::colour(cr, p["menu_sun"]);
    cairo_fill(cr);
}

}  // namespace

void draw_menu_pattern(cairo_t* cr, const ArtContext& art, const BackdropEntry& tile) {
    const Palette& p = art.palette;
    pen::colour(cr, p["menu_base"]);
    cairo_paint(cr);
    // The vertical period is the height of the drawn band, not the full tile height.
    pen::wrap_xy(cr, tile.tile_w, tile.band_end - tile.band_top, [&] {
        for (const Placed& m : kMotifs) {
            // There is no default case, so a new motif needs its own case here or it draws
            // nothing.
            switch (m.motif) {
                case Motif::kPaw: paw(cr, m, p); break;
                case Motif::kCactus: cactus(cr, m, p); break;
                case Motif::kSun: sun(cr, m, p); break;
                case Motif::kDot:
                    pen::ellipse(cr, m.at, m.size, m.size);
                    pen::colour(cr, p["menu_dot"]);
                    cairo_fill(cr);
                    break;
            }
        }
    });
}

}  // namespace artgen
