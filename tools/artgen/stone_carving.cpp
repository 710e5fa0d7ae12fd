/*
 * Cuts one of six motifs into a stone face as line art, with no filled shapes. carve() moves the
 * origin to the face's centre and turns by the lean, so each motif is laid out around (0, 0) with
 * y running down, and hands groove() a lambda that adds the motif's lines. groove() calls that
 * lambda twice, once for the lip and once for the cut. The motif lambdas therefore only add to the
 * path and leave the stroking to groove().
 */
#include "stone_carving.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "pen.hpp"

namespace artgen {

namespace {

// Grooves are cut lines with a lit lower lip.
void groove(cairo_t* cr, const std::function<void()>& path, const Colour& cut, const Colour& lip, double width) {
    // Cairo keeps path points in device space, so the shift stays in the path after the restore,
    // and the cut below is built unshifted.
    cairo_save(cr);
    cairo_translate(cr, 0.7, 1.2);
    path();
    cairo_restore(cr);
    pen::stroke(cr, lip, width);
    path();
    // Stroked last so that the cut covers most of the lip and leaves a sliver of it showing below
    // and to the right.
    pen::stroke(cr, cut, width);
}

}  // namespace

void carve(cairo_t* cr, Carving carving, Point centre, double w, double h, double lean, const Colour& cut,
           const Colour& lip) {
    // The shorter side sets the scale, so a motif fits a wide, low stone: 94 by 58 gives r =
    // 17.98.
    const double r = std::min(w, h) * 0.31;
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, lean);
    switch (carving) {
        case Carving::kZigzag:
            groove(
                cr,
                [&] {
                    cairo_move_to(cr, -w * 0.42, 0);
                    // Eight steps of 0.105 w run from -0.42 w to 0.42 w; odd points rise by 0.55
                    // r, even ones return to the middle line.
                    for (int i = 1; i <= 8; ++i)
                        cairo_line_to(cr, -w * 0.42 + i * w * 0.105, i % 2 == 0 ? 0 : -r * 0.55);
                },
                cut, lip, 2.4);
            break;
        case Carving::kChevrons:
            groove(
                cr,
                [&] {
                    for (const double y : {-h * 0.3, -h * 0.1, h * 0.1, h * 0.3}) {
                        cairo_move_to(cr, -r * 0.9, y + r * 0.3);
                        cairo_line_to(cr, 0, y - r * 0.25);
                        cairo_line_to(cr, r * 0.9, y + r * 0.3);
                    }
                },
                cut, lip, 2.4);
            break;
        case Carving::kSpiral:
            groove(
                cr,
                [&] {
                    for (int i = 0; i <= 40; ++i) {
                        // The radius grows with t while the angle reaches 2.6 pi, so the line
                        // winds 1.3 turns out from the centre.
                        const double t = i / 40.0, a = t * 2.6 * std::numbers::pi;
                        const Point p{std::cos(a) * r * t, std::sin(a) * r * t};
                        if (i == 0)
                            cairo_move_to(cr, p.x, p.y);
                        else
                            cairo_line_to(cr, p.x, p.y);
                    }
                },
                cut, lip, 2.4);
            break;
        case Carving::kSun:
            groove(
                cr,
                [&] {
                    pen::ellipse(cr, {0, 0}, r * 0.42, r * 0.42);
                    for (int i = 0; i < 8; ++i) {
                        const Point d{std::cos(i * std::numbers::pi / 4), std::sin(i * std::numbers::pi / 4)};
                        // Rays start at 0.62 r, leaving a gap of 0.2 r outside the disc's 0.42 r.
                        cairo_move_to(cr, d.x * r * 0.62, d.y * r * 0.62);
                        cairo_line_to(cr, d.x * r * 0.92, d.y * r * 0.92);
                    }
                },
                cut, lip, 2.4);
            break;
        case Carving::kPaw:
            groove(
                cr,
                [&] {
                    pen::ellipse(cr, {0, r * 0.3}, r * 0.42, r * 0.34);
                    for (const Point toe :
                         {Point{-0.55, -0.25}, Point{-0.2, -0.55}, Point{0.2, -0.55}, Point{0.55, -0.25}})
                        pen::ellipse(cr, toe * r, r * 0.15, r * 0.19);
                },
                cut, lip, 2.2);
            break;
        case Carving::kCatFace:
            groove(
                cr,
                [&] {
                    cairo_move_to(cr, -r * 0.7, -r * 0.2);
                    cairo_line_to(cr, -r * 0.6, -r * 0.95);
                    cairo_line_to(cr, -r * 0.15, -r * 0.55);
                    cairo_line_to(cr, r * 0.15, -r * 0.55);
                    cairo_line_to(cr, r * 0.6, -r * 0.95);
                    cairo_line_to(cr, r * 0.7, -r * 0.2);
                    // The curve ends on the first point and so closes the face. Its control points
                    // lie at 0.75 r, but the chin reaches about 0.51 r, still below the mouth at
                    // 0.33 r.
                    cairo_curve_to(cr, r * 0.75, r * 0.75, -r * 0.75, r * 0.75, -r * 0.7, -r * 0.2);
                    cairo_move_to(cr, -r * 0.32, -r * 0.05);
                    cairo_line_to(cr, -r * 0.18, -r * 0.05);
                    cairo_move_to(cr, r * 0.18, -r * 0.05);
                    cairo_line_to(cr, r * 0.32, -r * 0.05);
                    cairo_move_to(cr, -r * 0.12, r * 0.25);
                    cairo_line_to(cr, 0, r * 0.33);
                    cairo_line_to(cr, r * 0.12, r * 0.25);
                },
                cut, lip, 2.2);
            break;
    }
    cairo_restore(cr);
}

}  // namespace artgen
