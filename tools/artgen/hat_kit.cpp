/*
 * Gives hat drawings their pens. The path helpers only add to the current path of cr, the state
 * they all share, and a painter then fills or strokes that path and uses it up. A shape that must
 * be painted twice therefore comes as a callback that lays its path again, or is copied first.
 * Stock details such as gem and shine do both steps themselves.
 */
#include "hat_kit.hpp"

#include <cmath>
#include <numbers>

#include "pen.hpp"

namespace artgen::hats {

namespace {

constexpr Colour kWhite{1, 1, 1};
// The inner copy of a shape is nudged this way, leaving a rim of shade at the bottom right.
constexpr Point kShadeShift{-1.4, -1.8};

}  // namespace

Tone Kit::tone(const std::string& name) const { return tone_of(palette_[name], line()); }

Tone Kit::tone_of(const Colour& base, const Colour& line) {
    return {base, base.mix(kWhite, 0.38), base.mix(line, 0.28)};
}

void Kit::blob(const std::vector<Point>& points) const { pen::smooth_closed(cr, points); }

void Kit::poly(const std::vector<Point>& points) const {
    cairo_new_sub_path(cr);
    for (const Point& p : points) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

void Kit::curve(const std::vector<Point>& points) const { pen::smooth_open(cr, points); }

void Kit::oval(Point centre, double rx, double ry, double angle) const { pen::ellipse(cr, centre, rx, ry, angle); }

void Kit::fill(const Colour& c, double alpha) const {
    pen::colour(cr, c, alpha);
    cairo_fill(cr);
}

void Kit::stroke(const Colour& c, double width) const { pen::stroke(cr, c, width); }

void Kit::paint(const Colour& fill, double width) const { pen::fill_outlined(cr, fill, line(), width); }

void Kit::paint(const Tone& t, const std::function<void()>& details, double width) const {
    // Kept so that the same shape can be laid again inside the callback. The translate shifts the
    // copy up and left, and the restore undoes only the transform, not the laid path. Cairo leaves
    // the copy to the caller, hence the destroy below.
    cairo_path_t* shape = cairo_copy_path(cr);
    pen::fill_detailed(cr, t.shade, line(), width, [&] {
        cairo_save(cr);
        cairo_translate(cr, kShadeShift.x, kShadeShift.y);
        cairo_new_path(cr);
        cairo_append_path(cr, shape);
        cairo_restore(cr);
        pen::colour(cr, t.base);
        cairo_fill(cr);
        if (details) details();
    });
    cairo_path_destroy(shape);
}

void Kit::band(const std::function<void()>& path, double thickness, const Colour& fill, double width) const {
    path();
    // Thickness 4 and width 1.5 give a 7-wide line under a 4-wide fill, so 1.5 shows along each
    // side.
    stroke(line(), thickness + 2 * width);
    path();
    stroke(fill, thickness);
}

void Kit::shine(Point at, double rx, double ry, double angle) const {
    oval(at, rx, ry, angle);
    fill(kWhite, 0.55);
}

void Kit::sparkle(Point at, double r) const {
    pen::star(cr, at, r, r * 0.3, 4);
    pen::fill_outlined(cr, palette_["sparkle"].mix(kWhite, 0.5), line(), 0.9);
}

void Kit::gem(Point at, double r, const Tone& t) const {
    // A rounded octagon with a lit table and a dark lower facet.
    cairo_new_sub_path(cr);
    for (int i = 0; i < 8; ++i) {
        // The half step puts flat sides, not corners, at the top, bottom, left and right.
        const double a = (i + 0.5) * std::numbers::pi / 4;
        cairo_line_to(cr, at.x + r * std::cos(a), at.y + r * std::sin(a));
    }
    cairo_close_path(cr);
    pen::fill_detailed(cr, t.base, line(), kFineLine, [&] {
        // The tip at 1.2 r lies outside the octagon and relies on the clip to trim it.
        poly({at + Point{-r, 0.2 * r}, at + Point{r, 0.2 * r}, at + Point{0, 1.2 * r}});
        fill(t.shade);
        poly({at + Point{-0.55 * r, -0.15 * r}, at + Point{0, -0.7 * r}, at + Point{0.55 * r, -0.15 * r}});
        fill(t.light);
        oval(at + Point{-0.35 * r, -0.4 * r}, 0.22 * r, 0.16 * r, -0.6);
        fill(kWhite, 0.9);
    });
}

void Kit::stitches(const std::function<void()>& path, const Colour& c, double width) const {
    cairo_save(cr);
    const double dash[] = {1.6, 1.4};
    cairo_set_dash(cr, dash, 2, 0);
    // Butt caps keep the gaps open: round ones would lengthen a 1-wide stitch by 0.5 at both ends,
    // leaving 0.4 of the 1.4 gap.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    path();
    stroke(c, width);
    cairo_restore(cr);
}

}  // namespace artgen::hats
