#include "buff.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "cat_painter.hpp"
#include "pen.hpp"
#include "rng.hpp"

namespace artgen {

namespace {

// One row per frame: the smoke swells out of the cat, hides it at the peak, then thins
// and drifts apart while sparkles fly outward.
struct BurstFrame {
    double spread;   // puff distance, as a share of kReach
    double size;     // puff radius, as a share of kPuffRadius
    double core;     // radius of the puff over the cat's middle (0: none)
    double sparkle;  // sparkle distance (0: none yet)
    double star;     // sparkle size
};
constexpr BurstFrame kBurst[8] = {
    {0.45, 0.55, 9, 0, 0},   {0.70, 0.85, 15, 0, 0}, {0.85, 1.00, 24, 0, 0}, {0.95, 1.05, 22, 36, 5},
    {1.05, 0.85, 12, 42, 8}, {1.15, 0.60, 0, 47, 9}, {1.25, 0.38, 0, 51, 7}, {1.32, 0.18, 0, 54, 4},
};
constexpr int kPuffs = 10;
constexpr int kSparkles = 6;
constexpr double kReach = 38;
constexpr double kPuffRadius = 15;
constexpr Point kCentre{64, 76};

struct Puff {
    double angle;
    double distance;
    double size;
};

std::vector<Puff> puff_layout() {
    // Evenly spread, then jittered, so the smoke looks billowy rather than like a ring of beads.
    Rng rng(0xb0ff);
    std::vector<Puff> puffs;
    for (int i = 0; i < kPuffs; ++i) {
        const double a = 2 * std::numbers::pi * (i + rng.uniform(-0.25, 0.25)) / kPuffs;
        puffs.push_back({a, rng.uniform(0.85, 1.1), rng.uniform(0.75, 1.1)});
    }
    return puffs;
}

void smoke(cairo_t* cr, const std::vector<pen::Circle>& puffs, const Palette& p) {
    // Shaded underside: the union is filled with the shade, then each puff again, nudged up, in the light colour.
    pen::cloud(cr, puffs, p["puff_shade"], p["outline"], CatPainter::kLine);
    cairo_save(cr);
    for (const pen::Circle& c : puffs) pen::ellipse(cr, c.centre, c.r, c.r);
    cairo_clip(cr);
    for (const pen::Circle& c : puffs)
        pen::ellipse(cr, c.centre + Point{-c.r * 0.12, -c.r * 0.25}, c.r * 0.86, c.r * 0.86);
    pen::colour(cr, p["puff"]);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

void draw_buff(cairo_t* cr, const ArtContext& art, int frame) {
    const Palette& p = art.palette;
    const CatPainter cat(cr, CatCoat::ginger(p));
    const CatPose pose = idle_pose();
    cat.plain(pose);
    cat.ears(pose.head);

    const BurstFrame& f = kBurst[frame];
    std::vector<pen::Circle> puffs;
    for (const Puff& puff : puff_layout()) {
        const double d = kReach * f.spread * puff.distance;
        puffs.push_back({kCentre + Point{d * std::cos(puff.angle), d * 0.8 * std::sin(puff.angle)},
                         kPuffRadius * f.size * puff.size});
    }
    if (f.core > 0) {
        puffs.push_back({kCentre + Point{-4, -6}, f.core});
        puffs.push_back({kCentre + Point{8, 6}, f.core * 0.85});
    }
    smoke(cr, puffs, p);

    if (f.sparkle <= 0) return;
    for (int i = 0; i < kSparkles; ++i) {
        const double a = 2 * std::numbers::pi * (i + 0.5) / kSparkles - frame * 0.08;
        const Point at = kCentre + Point{f.sparkle * std::cos(a), f.sparkle * 0.85 * std::sin(a)};
        pen::star(cr, at, f.star, f.star * 0.35, 4, frame * 0.2);
        pen::fill_outlined(cr, p["sparkle"], p["outline"], 1.6);
    }
}

}  // namespace artgen
