#include "karba_finery.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "pen.hpp"

namespace artgen::finery {

namespace {

constexpr double kLine = 1.6;

// Hats are drawn in their own space: origin on the crest, tipped slightly forward.
void hat_space(cairo_t* cr, Point crest, double tip) {
    cairo_translate(cr, crest.x, crest.y);
    cairo_rotate(cr, tip);
}

}  // namespace

void cap(cairo_t* cr, Point crest, const Palette& p) {
    cairo_save(cr);
    hat_space(cr, crest, 0.22);
    // Peak first, so the crown of the cap overlaps its root.
    pen::ellipse(cr, {6.6, 0.7}, 5.0, 1.7, 0.08);
    pen::fill_outlined(cr, p["cap_shade"], p["outline"], kLine);
    // The button first: the dome's outline then tucks its bottom away.
    pen::ellipse(cr, {0, -6.6}, 1.5, 1.3);
    pen::fill_outlined(cr, p["cap_shade"], p["outline"], 1.1);
    cairo_save(cr);
    cairo_translate(cr, 0, 1);
    cairo_scale(cr, 1, 1.15);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 6.4, std::numbers::pi, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
    pen::fill_detailed(cr, p["cap"], p["outline"], kLine, [&] {
        cairo_rectangle(cr, -7, -0.2, 14, 1.4);
        pen::colour(cr, p["cap_shade"]);
        cairo_fill(cr);
        pen::ellipse(cr, {-2.2, -3.6}, 1.6, 1.0, -0.6);
        pen::colour(cr, p["cap"].mix(p["cream"], 0.45));
        cairo_fill(cr);
    });
    cairo_restore(cr);
}

void cape(cairo_t* cr, Point body, int frame, const Palette& p) {
    // Tied at the top of the body, streaming back; the hem ripples with the beat.
    const double t = frame * std::numbers::pi / 2;
    const auto at = [&](double x, double y, double ripple) {
        return body + Point{x + ripple * std::cos(t), y + ripple * std::sin(t)};
    };
    const std::vector<Point> shape = {at(4, -9, 0),     at(-4, -10, 0),  at(-11, -7.5, 0.4),
                                      at(-17, -1, 0.8), at(-19, 6, 1.2), at(-15, 8, 1.0),
                                      at(-12, 11, 1.2), at(-7, 9, 0.6),  at(-2, 4, 0)};
    pen::smooth_closed(cr, shape);
    pen::fill_detailed(cr, p["cape"], p["outline"], kLine, [&] {
        // Folds running down from the tie.
        for (const Point& end : {at(-16, 5, 1.0), at(-11, 8, 1.0)}) {
            cairo_move_to(cr, body.x - 6, body.y - 7);
            cairo_line_to(cr, end.x, end.y);
        }
        pen::stroke(cr, p["cape_shade"], 2.0);
    });
}

void clasp(cairo_t* cr, Point body, const Palette& p) {
    // A strip of cape over the top of the body, pinned with a gold button.
    pen::limb(cr, {body + Point{-7, -6.5}, body + Point{-3, -9}, body + Point{1.5, -9.6}}, 2.2, p["cape"], p["outline"],
              1.0);
    pen::ellipse(cr, body + Point{1.5, -9.6}, 1.9, 1.9);
    pen::fill_outlined(cr, p["crown"], p["outline"], 1.1);
}

void crown(cairo_t* cr, Point crest, const Palette& p) {
    cairo_save(cr);
    hat_space(cr, crest, 0.15);
    // Three points on a band, each tipped with a ball.
    const std::vector<Point> outline = {{-5.5, 1.5}, {-6, -6}, {-2.8, -2.6}, {0, -7.5},
                                        {2.8, -2.6}, {6, -6},  {5.5, 1.5}};
    cairo_new_sub_path(cr);
    for (const Point& v : outline) cairo_line_to(cr, v.x, v.y);
    cairo_close_path(cr);
    pen::fill_detailed(cr, p["crown"], p["outline"], kLine, [&] {
        cairo_rectangle(cr, -7, -1, 14, 3);
        pen::colour(cr, p["crown_shade"]);
        cairo_fill(cr);
    });
    for (const Point& tip : {Point{-6, -6.5}, Point{0, -8}, Point{6, -6.5}}) {
        pen::ellipse(cr, tip, 1.3, 1.3);
        pen::fill_outlined(cr, p["crown"], p["outline"], 1.1);
    }
    pen::ellipse(cr, {0, 0.2}, 1.5, 1.3);
    pen::fill_outlined(cr, p["gem"], p["outline"], 1.0);
    cairo_restore(cr);
}

void glints(cairo_t* cr, Point body, int frame, const Palette& p) {
    struct Glint {
        Point at;
        double size;
    };
    // Two twinkles per frame, swelling and shrinking in turn.
    static const Glint kGlints[4][2] = {
        {{{-15, -12}, 4.0}, {{16, -11}, 2.6}},
        {{{-15, -12}, 3.0}, {{16, -11}, 3.4}},
        {{{-16, 9}, 2.6}, {{16, -11}, 4.2}},
        {{{-16, 9}, 3.6}, {{17, 9}, 2.8}},
    };
    for (const Glint& g : kGlints[frame]) {
        pen::star(cr, body + g.at, g.size, g.size * 0.36, 4);
        pen::fill_outlined(cr, p["crown"], p["outline"], 0.9);
    }
}

}  // namespace artgen::finery
