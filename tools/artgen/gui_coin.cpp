#include "gui_coin.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "pen.hpp"

namespace artgen {

namespace {

constexpr Point kCentre{16, 16};
constexpr double kRadius = 13;
constexpr double kThickness = 3.2;
constexpr double kLine = 1.8;
constexpr int kFrames = 6;

// The face seen straight on, in a space squeezed across by the turn. The back is a deeper gold,
// so the turn reads even at this size.
void face(cairo_t* cr, const Palette& p, bool front) {
    pen::ellipse(cr, {0, 0}, kRadius, kRadius);
    pen::colour(cr, front ? p["coin"] : p["coin"].mix(p["coin_shade"], 0.6));
    cairo_fill(cr);
    pen::ellipse(cr, {0, 0}, kRadius - 3, kRadius - 3);
    pen::stroke(cr, p["coin_shade"], 1.4);
    if (front) {
        pen::paw(cr, {0.5, 1.2}, 7);
        pen::colour(cr, p["coin_shade"]);
        cairo_fill(cr);
        pen::paw(cr, {0, 0.5}, 7);
        pen::colour(cr, p["coin_light"]);
        cairo_fill(cr);
    } else {
        pen::star(cr, {0.5, 1}, 6.5, 3, 5);
        pen::colour(cr, p["coin_shade"]);
        cairo_fill(cr);
        pen::star(cr, {0, 0.3}, 6.5, 3, 5);
        pen::colour(cr, p["coin_light"]);
        cairo_fill(cr);
    }
}

}  // namespace

void draw_gui_coin(cairo_t* cr, const ArtContext& art, int frame) {
    const Palette& p = art.palette;
    const double turn = 2 * std::numbers::pi * frame / kFrames;
    const double squeeze = std::abs(std::cos(turn));
    const bool front = std::cos(turn) > 0;
    // The face towards us sits half the thickness out along the coin's axis, the other face
    // behind it; between the two the edge shows.
    const double shift = kThickness / 2 * std::sin(turn) * (front ? 1 : -1);
    const Point near = kCentre + Point{shift, 0}, far = kCentre - Point{shift, 0};
    const auto disc = [&](Point at) { pen::ellipse(cr, at, kRadius * squeeze, kRadius); };
    // The edge: both face outlines and the band between them, as one outlined shape.
    const auto edge = [&] {
        disc(near);
        disc(far);
        cairo_rectangle(cr, std::min(near.x, far.x), kCentre.y - kRadius, std::abs(near.x - far.x), 2 * kRadius);
    };
    edge();
    pen::stroke(cr, p["outline"], 2 * kLine);
    edge();
    pen::colour(cr, p["coin_shade"]);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, near.x, near.y);
    cairo_scale(cr, squeeze, 1);
    face(cr, p, front);
    cairo_restore(cr);
    disc(near);
    pen::stroke(cr, p["outline"], kLine);
    // A glint that slides across as the coin turns.
    pen::ellipse(cr, near + Point{-kRadius * squeeze * 0.45, -kRadius * 0.55}, 2.2 * squeeze + 0.6, 1.4, -0.6);
    pen::colour(cr, p["puff"]);
    cairo_fill(cr);
}

}  // namespace artgen
