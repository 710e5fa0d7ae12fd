/*
 * Paints the ground from back to front: sand, a lighter lip, the earth layers, the buried things,
 * then grain, the surface outline and the tufts and stones on it. The order matters: each earth
 * layer covers the lower part of the one before, and the outline and surface details come after
 * the grain so that they stay free of it. Scattered details come from generators with fixed seeds,
 * so the ground comes out the same each time.
 */
#include "ground.hpp"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "pen.hpp"
#include "retouch.hpp"
#include "rng.hpp"
#include "wave.hpp"

namespace artgen {

namespace {

constexpr double kSurface = 331;  // first ground row: the cat's feet rest on it
constexpr double kBottom = 860;   // rows below this stay transparent
constexpr double kEdge = 3;       // outline along the surface

// Earth layers, top down: each starts at a wavy boundary and runs to the next.
struct Stratum {
    double row;
    double sway;
    const char* colour;
    // Scattered between the previous stratum's row and this one; the first counts from just under
    // the surface.
    int pebbles;
};
constexpr Stratum kStrata[] = {
    {424, 9, "earth_high", 34},
    {548, 13, "earth_mid", 30},
    {676, 11, "earth_low", 26},
    {792, 9, "earth_deep", 18},
};

// The index varies the second and third numbers so that the boundaries do not run parallel: index
// 0 gives {9, 3, 0}, {4.5, 8, 1.9}, {2.5, 23, 0} and index 1 gives {13, 4, 0.7}, {6.5, 10, 2.9},
// {2.5, 23, 0.3}.
Wave boundary(const Stratum& s, double w, int index) {
    return Wave(s.row, w,
                {{s.sway, 3 + index, 0.7 * index}, {s.sway * 0.5, 8 + 2 * index, 1.9 + index}, {2.5, 23, 0.3 * index}});
}

void pebble(cairo_t* cr, Point c, double rx, double ry, double angle, const Colour& fill, const Palette& p) {
    pen::ellipse(cr, c, rx, ry, angle);
    pen::fill_outlined(cr, fill, p["outline"], 2.0);
    pen::ellipse(cr, c + Point{-rx * 0.3, -ry * 0.35}, rx * 0.35, ry * 0.25, angle);
    pen::colour(cr, p["sand_top"], 0.6);
    cairo_fill(cr);
}

void bone(cairo_t* cr, Point a, Point b, const Palette& p) {
    // A dog-bone: a shaft with two knobs at each end.
    const Point d = b - a;
    const double len = std::hypot(d.x, d.y);
    // n is square to the shaft and 4.5 long, setting a knob on either side of each end. From (300,
    // 610) to (338, 598), d is (38, -12), len about 39.8 and n about (1.4, 4.3). The ends must
    // differ, since len divides.
    const Point n{-d.y / len * 4.5, d.x / len * 4.5};
    std::vector<pen::Circle> knobs{{a + n, 5.5}, {a - n, 5.5}, {b + n, 5.5}, {b - n, 5.5}};
    for (const pen::Circle& k : knobs) pen::ellipse(cr, k.centre, k.r, k.r);
    pen::stroke(cr, p["outline"], 4.0);
    pen::limb(cr, a, b, 7, p["bone"], p["outline"], 2.0);
    // Filling the knobs again hides the inner half of their outline and the shaft's outline where
    // they meet, so the bone reads as one piece.
    for (const pen::Circle& k : knobs) pen::ellipse(cr, k.centre, k.r, k.r);
    pen::colour(cr, p["bone"]);
    cairo_fill(cr);
}

void ammonite(cairo_t* cr, Point c, double r, const Palette& p) {
    pen::ellipse(cr, c, r, r);
    pen::fill_outlined(cr, p["pebble"], p["outline"], 2.0);
    cairo_move_to(cr, c.x, c.y);
    // The spiral winds 2.6 turns while its radius grows evenly from 0 towards 0.9 r, so it stays
    // inside the shell: under 9.9 for r = 11.
    for (double t = 0; t < 5.2 * std::numbers::pi; t += 0.2) {
        const double k = r * 0.9 * t / (5.2 * std::numbers::pi);
        cairo_line_to(cr, c.x + k * std::cos(t), c.y + k * std::sin(t));
    }
    pen::stroke(cr, p["pebble_dark"], 1.6);
}

void tuft(cairo_t* cr, Point base, double size, Rng& rng, const Palette& p) {
    // Dry grass: a fan of curved blades, outlined like everything else.
    std::vector<std::vector<Point>> blades;
    const int count = rng.between(4, 6);
    for (int i = 0; i < count; ++i) {
        // Before the jitter the blades fan out evenly around upright: five of them lean -0.64,
        // -0.32, 0, 0.32 and 0.64 radians.
        const double lean = (i - (count - 1) / 2.0) * 0.32 + rng.uniform(-0.1, 0.1);
        const double len = size * rng.uniform(0.7, 1.0);
        const Point tip = base + Point{std::sin(lean) * len * 1.2, -std::cos(lean) * len};
        const Point mid = base + (tip - base) * 0.5 + Point{lean * 3, 0};
        blades.push_back({base, mid, tip});
    }
    // All outlines go down before any colour; otherwise one blade's outline would cut across its
    // neighbour.
    for (const auto& b : blades) {
        pen::smooth_open(cr, b);
        pen::stroke(cr, p["outline"], 4.6);
    }
    for (std::size_t i = 0; i < blades.size(); ++i) {
        pen::smooth_open(cr, blades[i]);
        pen::stroke(cr, i % 2 == 0 ? p["tuft"] : p["tuft_shade"], 2.0);
    }
}

void surface_details(cairo_t* cr, double w, const Palette& p) {
    // Made afresh in each call, so repeated calls draw identical details.
    Rng rng(101);
    // Tufts and half-buried stones along the line, never more than ~18 px tall.
    for (double x = 60; x < w - 40; x += rng.uniform(150, 330))
        tuft(cr, {x, kSurface + 3}, rng.uniform(12, 18), rng, p);
    for (double x = 140; x < w - 40; x += rng.uniform(190, 420)) {
        const double rx = rng.uniform(6, 10);
        pebble(cr, {x, kSurface + 3}, rx, rx * 0.7, rng.uniform(-0.2, 0.2), p["pebble"], p);
        if (rng.uniform(0, 1) < 0.5)
            pebble(cr, {x + rx + 4, kSurface + 4}, rx * 0.5, rx * 0.4, 0, p["pebble_shade"], p);
    }
}

void buried(cairo_t* cr, double w, const Palette& p) {
    Rng rng(202);
    // Sand ripples and grains near the top.
    for (int i = 0; i < 90; ++i) {
        const double x = rng.uniform(0, w), y = rng.uniform(kSurface + 16, 405);
        const double len = rng.uniform(10, 24);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - 2.5, x + len * 0.7, y - 2.5, x + len, y);
    }
    pen::stroke(cr, p["sand_shade"], 1.8);
    // Pebbles in every layer, darker deeper down.
    double top = kSurface + 20;
    for (const Stratum& s : kStrata) {
        const Colour fill = p["pebble"].mix(p[s.colour], 0.35);
        for (int i = 0; i < s.pebbles; ++i) {
            const double rx = rng.uniform(3.5, 11);
            // Centres keep 14 from both rows, more than the largest rx of 11: the first stratum's
            // lie between y 365 and 410.
            pebble(cr, {rng.uniform(0, w), rng.uniform(top + 14, s.row - 14)}, rx, rx * rng.uniform(0.55, 0.8),
                   rng.uniform(-0.4, 0.4), fill, p);
        }
        top = s.row;
    }
    // Deep down: a few bones and a fossil shell to find.
    bone(cr, {300, 610}, {338, 598}, p);
    bone(cr, {1180, 728}, {1222, 736}, p);
    bone(cr, {1690, 470}, {1722, 480}, p);
    ammonite(cr, {860, 470}, 11, p);
    ammonite(cr, {1480, 735}, 9, p);
}

}  // namespace

void draw_ground(cairo_t* cr, const ArtContext& art, const BackdropEntry& tile) {
    const Palette& p = art.palette;
    const double w = tile.tile_w;

    pen::band(cr, w, kSurface, kBottom);
    pen::colour(cr, p["sand"]);
    cairo_fill(cr);
    const Wave lip(kSurface + 15, w, {{3, 9, 0.0}, {1.5, 31, 1.0}});
    cairo_move_to(cr, -w, kSurface);
    pen::wave_line(cr, lip, -w, 2 * w);
    cairo_line_to(cr, 2 * w, kSurface);
    cairo_close_path(cr);
    pen::colour(cr, p["sand_top"]);
    cairo_fill(cr);

    int index = 0;
    // Each layer is filled right down to kBottom and the next paints over it, so kStrata must run
    // top down.
    for (const Stratum& s : kStrata) {
        const Wave edge = boundary(s, w, index++);
        pen::wave_area(cr, edge, kBottom);
        pen::colour(cr, p[s.colour]);
        cairo_fill(cr);
        cairo_move_to(cr, -w, edge.at(-w));
        pen::wave_line(cr, edge, -w, 2 * w);
        pen::stroke(cr, p[s.colour].mix(p["outline"], 0.35), 2.0);
    }

    pen::wrap_x(cr, w, [&] { buried(cr, w, p); });
    // Wipes anything hanging just below kBottom. The restore matters: with CLEAR still set, later
    // drawing would erase instead of paint.
    cairo_save(cr);
    pen::band(cr, w, kBottom, kBottom + 200);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_restore(cr);

    // Grain so large areas of earth never look flat; per pixel, so it tiles.
    pixel_grain(cr, 1, 0.12, 0.05, tile.tile_w);

    pen::band(cr, w, kSurface, kSurface + kEdge);
    pen::colour(cr, p["outline"]);
    cairo_fill(cr);
    pen::wrap_x(cr, w, [&] { surface_details(cr, w, p); });
}

}  // namespace artgen
