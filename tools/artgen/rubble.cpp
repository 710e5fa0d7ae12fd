#include "rubble.hpp"

#include <cmath>
#include <vector>

#include "pen.hpp"

namespace artgen {

namespace {

constexpr Point kCentre{12, 12};
constexpr double kLine = 1.6;

// Each chip is an angular outline around a peak; the faces between the peak and each edge
// take their tone from which way the edge faces, so the chips look cut and lit from the top left.
struct Chip {
    std::vector<Point> outline;
    Point peak;
};
const Chip kChips[5] = {
    {{{-8, -3}, {-2, -7}, {7, -5}, {6, 3}, {-1, 7}, {-7, 4}}, {0, -1}},
    {{{-6, -6}, {5, -7}, {7, 3}, {-2, 6}, {-7, 1}}, {0, -2}},
    {{{-8, -1}, {-3, -7}, {4, -5}, {8, 2}, {1, 5}, {-6, 5}}, {-2, -1}},
    {{{-4, -5}, {3, -6}, {6, 0}, {2, 5}, {-5, 3}}, {0, -1}},
    {{{-9, -4}, {1, -6}, {9, -1}, {4, 4}, {-6, 5}}, {-1, -2}},
};

const Colour& face_tone(Point a, Point b, Point peak, const Palette& p) {
    // The outward normal of edge a-b, on the side away from the peak.
    const Point edge = b - a;
    Point normal{edge.y, -edge.x};
    const Point mid = (a + b) * 0.5 - peak;
    if (normal.x * mid.x + normal.y * mid.y < 0) normal = normal * -1.0;
    const double len = std::hypot(normal.x, normal.y);
    const double towards_light = (normal.x * -0.6 + normal.y * -0.8) / len;
    if (towards_light > 0.4) return p["stone_light"];
    if (towards_light < -0.35) return p["stone_shade"];
    return p["stone"];
}

void polygon(cairo_t* cr, const std::vector<Point>& points) {
    cairo_new_sub_path(cr);
    for (const Point& v : points) cairo_line_to(cr, v.x, v.y);
    cairo_close_path(cr);
}

}  // namespace

void draw_rubble(cairo_t* cr, const ArtContext& art, int frame) {
    const Palette& p = art.palette;
    const Chip& chip = kChips[frame];
    std::vector<Point> outline;
    for (const Point& v : chip.outline) outline.push_back(kCentre + v);
    const Point peak = kCentre + chip.peak;
    // Faces are filled a touch larger than their triangles (a thin stroke in the same tone)
    // so no hairline seams show between them; the outline covers the overspill at the rim.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i], b = outline[(i + 1) % outline.size()];
        polygon(cr, {peak, a, b});
        const Colour& tone = face_tone(a, b, peak, p);
        pen::colour(cr, tone);
        cairo_fill_preserve(cr);
        pen::stroke(cr, tone, 0.6);
    }
    polygon(cr, outline);
    pen::stroke(cr, p["outline"], kLine);
}

}  // namespace artgen
