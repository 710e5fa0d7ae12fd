/*
 * Drawing helpers on top of cairo, in two kinds: some append shapes to the current path, others
 * paint that path and use it up. Callers therefore build a path first and then call a painting
 * helper, and several shapes can share one fill or stroke. The current path and source colour live
 * in the cairo context, so a path left unpainted carries over into the next call.
 */
#include "pen.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rng.hpp"

namespace artgen::pen {

void colour(cairo_t* cr, const Colour& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// A unit circle drawn under a scaled, rotated matrix. The matrix is restored before anything is
// stroked, so line width stays even all round. Both radii must be nonzero, since cairo rejects a
// zero scale.
void ellipse(cairo_t* cr, Point centre, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    // Without this, cairo_arc would draw a line from the previous shape to the start of this one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void star(cairo_t* cr, Point centre, double outer, double inner, int points, double angle) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Subtracting a quarter turn points the first tip straight up, as y grows downwards. Five
        // points give ten corners 36 degrees apart, outer and inner in turn.
        const double a = angle + i * std::numbers::pi / points - std::numbers::pi / 2;
        cairo_line_to(cr, centre.x + r * std::cos(a), centre.y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void paw(cairo_t* cr, Point at, double r) {
    ellipse(cr, at + Point{0, r * 0.35}, r * 0.55, r * 0.45);
    for (const Point toe : {Point{-0.68, -0.3}, Point{-0.25, -0.72}, Point{0.25, -0.72}, Point{0.68, -0.3}})
        ellipse(cr, at + toe * r, r * 0.2, r * 0.25);
}

void rounded_rect(cairo_t* cr, double x0, double y0, double x1, double y1, double radius) {
    // Caps the radius at half the shorter side so the corners never overlap: a 20 by 10 box asked
    // for 8 gets 5. cairo_arc then adds the straight sides by joining each arc to the one before.
    const double r = std::min({radius, (x1 - x0) / 2, (y1 - y0) / 2});
    constexpr double kQuarter = std::numbers::pi / 2;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x1 - r, y0 + r, r, -kQuarter, 0);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, kQuarter);
    cairo_arc(cr, x0 + r, y1 - r, r, kQuarter, 2 * kQuarter);
    cairo_arc(cr, x0 + r, y0 + r, r, 2 * kQuarter, 3 * kQuarter);
    cairo_close_path(cr);
}

namespace {

// The Bézier segment from p1 to p2 of a Catmull-Rom spline through p0..p3.
void catmull_segment(cairo_t* cr, Point p0, Point p1, Point p2, Point p3) {
    // The spline's tangent at p1 is (p2 - p0) / 2, and a Bézier handle is a third of the tangent,
    // hence one sixth. The current point must already be p1.
    const Point c1 = p1 + (p2 - p0) * (1.0 / 6.0);
    const Point c2 = p2 - (p3 - p1) * (1.0 / 6.0);
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
}

}  // namespace

void smooth_closed(cairo_t* cr, const std::vector<Point>& p) {
    const std::size_t n = p.size();
    if (n < 3) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, p[0].x, p[0].y);
    // Indices wrap round so the seam is as smooth as the rest; adding n before subtracting 1 keeps
    // the unsigned index from underflowing.
    for (std::size_t i = 0; i < n; ++i) catmull_segment(cr, p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n]);
    cairo_close_path(cr);
}

// The end points stand in for their missing neighbours. The path stays open, so a caller can add
// to it or close it.
void smooth_open(cairo_t* cr, const std::vector<Point>& p) {
    const std::size_t n = p.size();
    if (n < 2) return;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (std::size_t i = 0; i + 1 < n; ++i)
        catmull_segment(cr, p[i == 0 ? 0 : i - 1], p[i], p[i + 1], p[i + 2 < n ? i + 2 : n - 1]);
}

void wave_line(cairo_t* cr, const Wave& wave, double from, double to) {
    constexpr double kStep = 4;
    for (double x = from; x < to; x += kStep) cairo_line_to(cr, x, wave.at(x));
    // Lands exactly on `to` even when the span is no multiple of the step: 0 to 10 visits 0, 4, 8
    // and then 10.
    cairo_line_to(cr, to, wave.at(to));
}

void ripples(cairo_t* cr, const Wave& wave, double w, const Ripples& r) {
    // Seeding here makes the ripples identical on every call. The order of the three draws below
    // matters, as swapping them would change the whole pattern.
    Rng rng(r.seed);
    for (int i = 0; i < r.count; ++i) {
        const double x = rng.uniform(0, w);
        const double depth = rng.uniform(r.depth_min, r.depth_max);
        const double len = rng.uniform(r.length_min, r.length_max);
        cairo_move_to(cr, x, wave.at(x) + depth);
        // The sine argument runs from 0 to about pi, so a ripple bends most at its middle and
        // nearly returns to the wave's own line at its end.
        for (double dx = 4; dx <= len; dx += 4)
            cairo_line_to(cr, x + dx, wave.at(x + dx) + depth + std::sin(dx / len * 3.1) * r.sag);
    }
}

std::vector<Point> lumpy_ellipse(Rng& rng, Point c, double rx, double ry, int points, double phase, double k_min,
                                 double k_max) {
    std::vector<Point> shape;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * std::numbers::pi * i / points + phase;
        // One factor scales both axes, so a corner moves only along its ray from the centre and
        // the corners keep their order.
        const double k = rng.uniform(k_min, k_max);
        shape.push_back(c + Point{rx * k * std::cos(a), ry * k * std::sin(a)});
    }
    return shape;
}

void wave_area(cairo_t* cr, const Wave& wave, double bottom) {
    const double w = wave.period();
    cairo_move_to(cr, -w, bottom);
    wave_line(cr, wave, -w, 2 * w);
    cairo_line_to(cr, 2 * w, bottom);
    cairo_close_path(cr);
}

void band(cairo_t* cr, double period, double top, double bottom) {
    cairo_rectangle(cr, -period, top, 3 * period, bottom - top);
}

void fill_outlined(cairo_t* cr, const Colour& fill, const Colour& line, double width) {
    colour(cr, fill);
    cairo_fill_preserve(cr);
    stroke(cr, line, width);
}

void fill_detailed(cairo_t* cr, const Colour& fill, const Colour& line, double width,
                   const std::function<void()>& details) {
    // Clipping consumes the path and `details` builds its own, and cairo_save does not cover
    // paths, so the outline is copied for the final stroke.
    cairo_path_t* outline = cairo_copy_path(cr);
    colour(cr, fill);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    details();
    cairo_restore(cr);
    // Discards anything `details` left unpainted. The line goes on last, unclipped, so it keeps
    // its full width and lies over the details.
    cairo_new_path(cr);
    cairo_append_path(cr, outline);
    cairo_path_destroy(outline);
    stroke(cr, line, width);
}

void stroke(cairo_t* cr, const Colour& line, double width) {
    colour(cr, line);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void limb(cairo_t* cr, Point a, Point b, double thickness, const Colour& fill, const Colour& line, double width) {
    limb(cr, std::vector<Point>{a, b}, thickness, fill, line, width);
}

void limb(cairo_t* cr, const std::vector<Point>& spine, double thickness, const Colour& fill, const Colour& line,
          double width) {
    smooth_open(cr, spine);
    cairo_path_t* path = cairo_copy_path(cr);
    // A wide stroke in the line colour goes under a narrower one in the fill colour: thickness 8
    // and width 2 give 12 under 8, leaving a 2 wide rim on each side.
    stroke(cr, line, thickness + 2 * width);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
    stroke(cr, fill, thickness);
}

void cloud(cairo_t* cr, const std::vector<Circle>& puffs, const Colour& fill, const Colour& line, double width) {
    // Stroke every circle at double width, then fill them all: the inner half of each
    // stroke is covered, so only the outer edge of the union keeps a line.
    for (const Circle& c : puffs) ellipse(cr, c.centre, c.r, c.r);
    stroke(cr, line, 2 * width);
    for (const Circle& c : puffs) ellipse(cr, c.centre, c.r, c.r);
    colour(cr, fill);
    cairo_fill(cr);
}

// Draws three copies one period apart, so a shape crossing one edge reappears at the other: with
// period 400, a circle at 390 also shows at -10. `draw` must paint the same thing on each run, or
// the edges will not match.
void wrap_x(cairo_t* cr, double period, const std::function<void()>& draw) {
    for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        cairo_translate(cr, k * period, 0);
        draw();
        cairo_restore(cr);
    }
}

// Runs `draw` nine times, covering the corners as well as the edges.
void wrap_xy(cairo_t* cr, double period_x, double period_y, const std::function<void()>& draw) {
    for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 0, k * period_y);
        wrap_x(cr, period_x, draw);
        cairo_restore(cr);
    }
}

}  // namespace artgen::pen
