#include "dunes.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "haze.hpp"
#include "pen.hpp"
#include "rng.hpp"
#include "wave.hpp"

namespace artgen {

namespace {

constexpr double kHorizon = 467;
constexpr double kBottom = 500;  // hidden behind the ground strip from kHorizon down

// A stack of rounded boulders, widest at the bottom, like the wind-carved hoodoos of the mesa country.
struct RockStack {
    double x;
    double row;  // where the bottom boulder sits in the sand
    int boulders;
    double size;
};
constexpr RockStack kRocks[] = {
    {240, 428, 3, 30}, {700, 422, 2, 40}, {1050, 436, 1, 46}, {1420, 424, 3, 26}, {1880, 430, 2, 34}};

void boulder(cairo_t* cr, Point c, double rx, double ry, std::uint64_t seed, const Palette& p) {
    // Lumpy outline: an ellipse with a few fixed dents.
    Rng rng(seed);
    const std::vector<Point> shape = pen::lumpy_ellipse(rng, c, rx, ry, 9, 0, 0.88, 1.06);
    pen::smooth_closed(cr, shape);
    pen::colour(cr, p["mid_rock"]);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    pen::ellipse(cr, c + Point{rx * 0.45, ry * 0.4}, rx * 0.95, ry * 0.9);
    pen::colour(cr, p["mid_rock_shade"]);
    cairo_fill(cr);
    pen::ellipse(cr, c + Point{-rx * 0.35, -ry * 0.45}, rx * 0.35, ry * 0.18, -0.3);
    pen::colour(cr, p["dune_light"], 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
    pen::smooth_closed(cr, shape);
    pen::stroke(cr, p["mid_line"], 2.2);
}

void rock_stack(cairo_t* cr, const RockStack& r, const Palette& p) {
    double y = r.row;
    double size = r.size;
    for (int i = 0; i < r.boulders; ++i) {
        const double ry = size * 0.62;
        boulder(cr, {r.x + (i % 2 == 0 ? 0 : size * 0.12), y - ry * 0.6}, size, ry,
                static_cast<std::uint64_t>(r.x) * 7 + static_cast<std::uint64_t>(i), p);
        y -= ry * 1.55;
        size *= 0.72;
    }
}

void ripples(cairo_t* cr, const Wave& top, double w, const Palette& p) {
    // Wind ripples: short strokes that follow the dune's top a little below it.
    pen::ripples(cr, top, w, {12, 70, 10, 38, 18, 46, 2});
    pen::stroke(cr, p["dune_shade"], 1.6);
}

}  // namespace

void draw_dunes(cairo_t* cr, const ArtContext& art, const BackdropEntry& tile) {
    const Palette& p = art.palette;
    const double w = tile.tile_w;
    const Wave back(400, w, {{20, 2, 0.3}, {11, 5, 1.7}, {5, 11, 4.0}});
    const Wave front(430, w, {{16, 3, 2.2}, {9, 7, 0.6}, {4, 13, 3.3}});

    pen::wave_area(cr, back, kBottom);
    pen::fill_outlined(cr, p["dune_light"], p["mid_line"], 2.2);
    // The stacks are piled stones like the obstacle blocks, so they stand in the haze too,
    // a little paler than the near layer's plants in front of them.
    cairo_push_group(cr);
    pen::wrap_x(cr, w, [&] {
        for (const RockStack& r : kRocks) rock_stack(cr, r, p);
    });
    haze(cr, {330, kHorizon, 0.35, 0.45}, p);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    pen::wave_area(cr, front, kBottom);
    pen::fill_outlined(cr, p["dune"], p["mid_line"], 2.2);
    cairo_save(cr);
    pen::wave_area(cr, front, kBottom);
    cairo_clip(cr);
    pen::wrap_x(cr, w, [&] { ripples(cr, front, w, p); });
    cairo_restore(cr);
}

}  // namespace artgen
