#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "colour.hpp"
#include "point.hpp"
#include "wave.hpp"

namespace artgen {

class Rng;

// Shared drawing moves, so every picture gets the same outlines and joins.
namespace pen {

void colour(cairo_t* cr, const Colour& c, double alpha = 1.0);

// Path builders: they add a closed sub-path and leave it for the caller to paint.
void ellipse(cairo_t* cr, Point centre, double rx, double ry, double angle = 0.0);
void star(cairo_t* cr, Point centre, double outer, double inner, int points, double angle = 0.0);
// A paw print centred on `at`, `r` across its pad: the pad and four toes, as separate sub-paths.
void paw(cairo_t* cr, Point at, double r);
// A rectangle with rounded corners.
void rounded_rect(cairo_t* cr, double x0, double y0, double x1, double y1, double radius);
// A closed curve through the points (Catmull-Rom turned into Béziers); good for blobs.
void smooth_closed(cairo_t* cr, const std::vector<Point>& points);
// An open curve through the points, starting with move_to.
void smooth_open(cairo_t* cr, const std::vector<Point>& points);

// Follows a wave from x = from to x = to (line_to, so it continues any current path).
void wave_line(cairo_t* cr, const Wave& wave, double from, double to);
// Wind ripples under a wave: `count` short strokes from seed `seed`, each starting at a random
// x in [0, w), `depth` rows below the wave and `length` pixels long (both drawn between their
// bounds), bending down by up to `sag` pixels along the way. Only the path: the caller strokes.
struct Ripples {
    std::uint64_t seed;
    int count;
    double depth_min, depth_max;
    double length_min, length_max;
    double sag;
};
void ripples(cairo_t* cr, const Wave& wave, double w, const Ripples& r);
// A lumpy ellipse for a stone: `points` points around centre c, the first at angle `phase`,
// each pushed out or in by a factor drawn between k_min and k_max. Smooth it with smooth_closed.
std::vector<Point> lumpy_ellipse(Rng& rng, Point c, double rx, double ry, int points, double phase, double k_min,
                                 double k_max);
// Closes a wave into an area reaching down to row `bottom`. Like band(), it spans the
// tile and both neighbours, so the tile's picture repeats exactly however it is shifted.
void wave_area(cairo_t* cr, const Wave& wave, double bottom);
// A rectangle from row top to row bottom across a repeating tile and both its neighbours.
void band(cairo_t* cr, double period, double top, double bottom);

// Paints the current path with `fill`, then strokes it with `line`, and clears it.
void fill_outlined(cairo_t* cr, const Colour& fill, const Colour& line, double width);
// Fills the current path, lets `details` paint clipped to it (shading, stripes), then
// outlines it, and clears it.
void fill_detailed(cairo_t* cr, const Colour& fill, const Colour& line, double width,
                   const std::function<void()>& details);
// Strokes the current path and clears it.
void stroke(cairo_t* cr, const Colour& line, double width);
// A round-ended limb from a to b: an outline-coloured stroke with a thinner fill stroke on top.
void limb(cairo_t* cr, Point a, Point b, double thickness, const Colour& fill, const Colour& line, double width);
void limb(cairo_t* cr, const std::vector<Point>& spine, double thickness, const Colour& fill, const Colour& line,
          double width);

struct Circle {
    Point centre;
    double r;
};
// Overlapping circles painted as one puffy shape with a single outline around the union.
void cloud(cairo_t* cr, const std::vector<Circle>& puffs, const Colour& fill, const Colour& line, double width);

// Runs `draw` three times shifted by -period, 0, +period so shapes near an edge of a
// horizontally repeating tile wrap around to the other edge.
void wrap_x(cairo_t* cr, double period, const std::function<void()>& draw);
// The same for both directions (nine copies), for patterns that repeat everywhere.
void wrap_xy(cairo_t* cr, double period_x, double period_y, const std::function<void()>& draw);

}  // namespace pen

}  // namespace artgen
