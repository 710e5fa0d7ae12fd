/*
 * Draws the screens' pictograms as cairo paths scaled by r around a centre. Each icon hands a
 * path-adding function to one of two helpers, one for solid shapes and one for thick open strokes,
 * which runs it twice: first for the wide outline, then for the fill laid over it. Details such as
 * the gear's hub, the paw and the globe's lines are painted afterwards, on top. The current path
 * must be empty on entry, or its leftovers are outlined and filled with the icon.
 */
#include "icons.hpp"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <numbers>

#include "pen.hpp"

namespace artgen::icons {

namespace {

// Strokes the shapes `path` adds twice as wide as the outline shows, then fills each of them
// over it: overlapping parts merge into one silhouette with a single outline round it.
void silhouette(cairo_t* cr, const std::function<void()>& path, const Ink& ink) {
    path();
    // A stroke straddles its edge, so of the 4.4 drawn the fill hides the inner half and 2.2 stays
    // visible outside.
    pen::stroke(cr, ink.line, 2 * kLine);
    path();
    pen::colour(cr, ink.fill);
    cairo_fill(cr);
}

// An open stroke (arcs and lines the caller adds) drawn as a fat outlined band, like a limb.
void band(cairo_t* cr, const std::function<void()>& path, double thickness, const Ink& ink) {
    path();
    pen::stroke(cr, ink.line, thickness + 2 * kLine);
    path();
    pen::stroke(cr, ink.fill, thickness);
}

// Points run clockwise on screen, as cairo_rectangle does: under cairo's default winding rule,
// overlapping shapes of opposite direction would cancel and leave a hole.
void polygon(cairo_t* cr, std::initializer_list<Point> points) {
    // Without a new sub-path the first line would start from wherever the previous shape ended.
    cairo_new_sub_path(cr);
    for (const Point& p : points) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

}  // namespace

void gear(cairo_t* cr, Point c, double r, const Ink& ink) {
    constexpr int kTeeth = 8;
    const double inner = r * 0.74;
    const auto at = [&](double radius, double a) { return c + Point{std::cos(a), std::sin(a)} * radius; };
    silhouette(
        cr,
        [&] {
            cairo_new_sub_path(cr);
            for (int i = 0; i < kTeeth; ++i) {
                // The half step puts a gap, not a tooth, at the top: tooth 0 is centred 22.5
                // degrees clockwise of straight up.
                const double a = (i + 0.5) * 2 * std::numbers::pi / kTeeth - std::numbers::pi / 2;
                for (const Point& p : {at(inner, a - 0.3), at(r, a - 0.19), at(r, a + 0.19), at(inner, a + 0.3)})
                    cairo_line_to(cr, p.x, p.y);
                // Follows the valley to the next tooth's root: teeth are 0.785 radians apart and
                // 0.6 wide at the root, leaving 0.185.
                cairo_arc(cr, c.x, c.y, inner, a + 0.3, a + 2 * std::numbers::pi / kTeeth - 0.3);
            }
            cairo_close_path(cr);
        },
        ink);
    // The hub: a hole showing the plate, with its own outline.
    pen::ellipse(cr, c, r * 0.3, r * 0.3);
    pen::fill_outlined(cr, ink.detail, ink.line, kLine);
}

void bubble_paw(cairo_t* cr, Point c, double r, const Ink& ink) {
    // Raised so the tail has room: the bubble ends 0.66 r below c, the tail's tip 0.95 r.
    const Point middle = c + Point{0, -r * 0.12};
    silhouette(
        cr,
        [&] {
            pen::ellipse(cr, middle, r, r * 0.78);
            polygon(cr, {c + Point{-r * 0.62, r * 0.3}, c + Point{-r * 0.2, r * 0.5}, c + Point{-r * 0.78, r * 0.95}});
        },
        ink);
    pen::paw(cr, middle + Point{0, r * 0.06}, r * 0.62);
    pen::colour(cr, ink.detail);
    cairo_fill(cr);
}

void power(cairo_t* cr, Point c, double r, const Ink& ink) {
    const double thickness = r * 0.3;
    band(
        cr,
        [&] {
            cairo_new_sub_path(cr);
            // Leaves a gap of 1.24 radians centred on the top, where the upright bar passes
            // through.
            cairo_arc(cr, c.x, c.y + r * 0.08, r * 0.78, -std::numbers::pi / 2 + 0.62, 1.5 * std::numbers::pi - 0.62);
            cairo_move_to(cr, c.x, c.y - r * 0.95);
            cairo_line_to(cr, c.x, c.y - r * 0.12);
        },
        thickness, ink);
}

void notes(cairo_t* cr, Point c, double r, const Ink& ink) {
    // Heads low left and right, stems up from their right edges, one slanting beam.
    const Point heads[] = {c + Point{-r * 0.5, r * 0.58}, c + Point{r * 0.52, r * 0.42}};
    const double head_rx = r * 0.34, head_ry = r * 0.25, stem = r * 0.15;
    // The right top is 0.16 r higher, as is its head, so both stems are 1.2 r long.
    const double tops[] = {c.y - r * 0.62, c.y - r * 0.78};
    silhouette(
        cr,
        [&] {
            for (int i = 0; i < 2; ++i) {
                pen::ellipse(cr, heads[i], head_rx, head_ry, -0.4);
                const double x = heads[i].x + head_rx * 0.82;
                cairo_rectangle(cr, x - stem, tops[i], stem, heads[i].y - tops[i]);
            }
            const double x0 = heads[0].x + head_rx * 0.82 - stem, x1 = heads[1].x + head_rx * 0.82;
            polygon(cr, {{x0, tops[0]}, {x1, tops[1]}, {x1, tops[1] + r * 0.3}, {x0, tops[0] + r * 0.3}});
        },
        ink);
}

void speaker(cairo_t* cr, Point c, double r, const Ink& ink, bool waves) {
    // Shifting left balances the waves: the outer one then reaches 0.82 r right of c instead of
    // 1.17 r.
    const Point o = c + Point{waves ? -r * 0.35 : 0, 0};
    silhouette(
        cr,
        [&] {
            // The box runs 0.1 r into the cone, so no outline shows between them.
            cairo_rectangle(cr, o.x - r * 0.62, o.y - r * 0.3, r * 0.42, r * 0.6);
            polygon(cr, {o + Point{-r * 0.3, -r * 0.3}, o + Point{r * 0.22, -r * 0.75}, o + Point{r * 0.22, r * 0.75},
                         o + Point{-r * 0.3, r * 0.3}});
        },
        ink);
    if (!waves) return;
    for (const double k : {0.55, 0.95}) {
        band(
            cr,
            [&] {
                cairo_new_sub_path(cr);
                cairo_arc(cr, o.x + r * 0.22, o.y, r * k, -0.75, 0.75);
            },
            r * 0.16, ink);
    }
}

void globe(cairo_t* cr, Point c, double r, const Ink& ink) {
    silhouette(
        cr, [&] { pen::ellipse(cr, c, r * 0.86, r * 0.86); }, ink);
    // The lines of latitude and longitude, in the outline's colour, clipped to the disc.
    cairo_save(cr);
    pen::ellipse(cr, c, r * 0.86, r * 0.86);
    cairo_clip(cr);
    cairo_new_path(cr);
    for (const double dy : {-0.45, 0.0, 0.45}) {
        // Half the disc's chord at that height: for dy 0.45 it is about 0.73 r. dy must stay
        // within 0.86, or the root is of a negative number.
        const double half = r * 0.86 * std::sqrt(1 - dy * dy / (0.86 * 0.86));
        cairo_move_to(cr, c.x - half, c.y + dy * r);
        cairo_line_to(cr, c.x + half, c.y + dy * r);
    }
    pen::stroke(cr, ink.line, kLine * 0.9);
    cairo_new_path(cr);
    // Overshoots the disc at both ends; the clip trims it.
    cairo_move_to(cr, c.x, c.y - r);
    cairo_line_to(cr, c.x, c.y + r);
    pen::stroke(cr, ink.line, kLine * 0.9);
    pen::ellipse(cr, c, r * 0.42, r * 0.86);
    pen::stroke(cr, ink.line, kLine * 0.9);
    cairo_restore(cr);
}

void strike(cairo_t* cr, Point c, double r, const Colour& bar, const Colour& line) {
    const Ink ink{bar, line, bar};
    band(
        cr,
        [&] {
            cairo_move_to(cr, c.x - r * 0.85, c.y - r * 0.85);
            cairo_line_to(cr, c.x + r * 0.85, c.y + r * 0.85);
        },
        r * 0.2, ink);
}

}  // namespace artgen::icons
