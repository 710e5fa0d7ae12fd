#include "boom.hpp"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "pen.hpp"
#include "rng.hpp"

namespace artgen {

namespace {

constexpr Point kCentre{48, 48};
constexpr int kSpikes = 11;
constexpr double kLine = 3.0;

// One row per frame: the burst turns a little, breathes and gets its own uneven spikes.
struct Flash {
    double turn;   // radians
    double reach;  // the longest spike, from the centre
    std::uint64_t seed;
};
constexpr Flash kFlashes[4] = {{0.0, 41, 0xb00a}, {0.13, 42.5, 0xb00b}, {0.05, 40, 0xb00c}, {0.19, 42, 0xb00d}};

// Spike lengths as a share of the reach: uneven, so the burst looks hand-drawn.
std::vector<double> spike_lengths(std::uint64_t seed) {
    Rng rng(seed);
    std::vector<double> lengths;
    for (int i = 0; i < kSpikes; ++i) lengths.push_back(rng.uniform(0.74, 1.0));
    return lengths;
}

// A star whose spike i reaches tips[i] * scale; the dips between spikes sit at `inner`.
void spiky(cairo_t* cr, const std::vector<double>& tips, double scale, double inner, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < 2 * kSpikes; ++i) {
        const double r = i % 2 == 0 ? tips[static_cast<std::size_t>(i / 2)] * scale : inner;
        const double a = turn + i * std::numbers::pi / kSpikes - std::numbers::pi / 2;
        cairo_line_to(cr, kCentre.x + r * std::cos(a), kCentre.y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

}  // namespace

void draw_boom(cairo_t* cr, const ArtContext& art, int frame) {
    const Palette& p = art.palette;
    const Flash& f = kFlashes[frame];
    const std::vector<double> tips = spike_lengths(f.seed);

    // Orange rim with a darker lower half, outlined; then the yellow flash and the hot core inside.
    spiky(cr, tips, f.reach, f.reach * 0.56, f.turn);
    pen::fill_detailed(cr, p["boom_rim"], p["outline"], kLine, [&] {
        pen::ellipse(cr, kCentre + Point{5, 9}, f.reach, f.reach * 0.85);
        pen::colour(cr, p["boom_rim_shade"]);
        cairo_fill(cr);
    });

    spiky(cr, tips, f.reach * 0.7, f.reach * 0.4, f.turn);
    pen::colour(cr, p["boom_flash"]);
    cairo_fill(cr);

    Rng wobble(f.seed + 1);
    std::vector<Point> core;
    for (int i = 0; i < 7; ++i) {
        const double a = 2 * std::numbers::pi * i / 7 + f.turn;
        const double r = f.reach * 0.26 * wobble.uniform(0.85, 1.1);
        core.push_back(kCentre + Point{r * std::cos(a), r * std::sin(a)});
    }
    pen::smooth_closed(cr, core);
    pen::colour(cr, p["boom_core"]);
    cairo_fill(cr);

    // Small sparks in a few of the gaps between spikes.
    for (int i = frame % 3; i < kSpikes; i += 3) {
        const double a = f.turn + (2 * i + 1) * std::numbers::pi / kSpikes - std::numbers::pi / 2;
        const Point at = kCentre + Point{std::cos(a), std::sin(a)} * (f.reach * 0.84);
        pen::star(cr, at, 5.2, 2.0, 4, a);
        pen::fill_outlined(cr, p["boom_flash"], p["outline"], 1.2);
    }
}

}  // namespace artgen
