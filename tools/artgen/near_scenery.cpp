#include "near_scenery.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "haze.hpp"
#include "pen.hpp"
#include "rng.hpp"
#include "wave.hpp"

namespace artgen {

namespace {

// The obstacles are outlined cacti and stones standing on the ground line, so this layer's
// plants must not be: they grow on a low bench of sand whose crest runs well above the
// ground line, they are smaller, their lines are only a shade darker than their fills, and
// a warm haze lies over all of it.
//
// Each plant is drawn as if it met its ground at kHorizon (rooted at kRoot, below it), then
// shrunk by kScale onto the bench a little behind the crest, so the bench hides its foot.
constexpr double kHorizon = 467;
constexpr double kRoot = 486;
constexpr double kScale = 0.6;
constexpr double kBehindCrest = 4;
constexpr double kBenchBottom = 500;  // hidden behind the ground strip from kHorizon down
constexpr double kLine = 2.5;

enum class Kind { kSaguaro, kPricklyPear, kBarrel, kBoulders, kScrub };
struct Item {
    Kind kind;
    double x;
    double size;  // saguaro height, or a scale for the others
    int variant;  // saguaro arms: 1 right, 2 left, 3 both
};
constexpr Item kItems[] = {
    {Kind::kSaguaro, 170, 196, 3},  {Kind::kScrub, 292, 1.0, 0},      {Kind::kPricklyPear, 470, 1.0, 0},
    {Kind::kBoulders, 642, 1.0, 0}, {Kind::kBarrel, 790, 1.0, 0},     {Kind::kSaguaro, 1040, 152, 1},
    {Kind::kScrub, 1232, 0.8, 1},   {Kind::kBoulders, 1404, 0.75, 1}, {Kind::kPricklyPear, 1600, 0.85, 1},
    {Kind::kSaguaro, 1828, 222, 2}, {Kind::kBarrel, 1962, 0.8, 1},
};

// Dry grass along the crest, where the bench meets the plants behind it.
struct Tuft {
    double x;
    double size;
};
constexpr Tuft kTufts[] = {{84, 1.0}, {368, 0.8}, {566, 1.1}, {930, 0.9}, {1130, 1.0}, {1510, 0.8}, {1716, 1.1}};

struct Greens {
    Colour fill, shade, light, line;
};

void ribbed_limb(cairo_t* cr, const std::vector<Point>& spine, double width, const Greens& g) {
    pen::limb(cr, spine, width, g.fill, g.line, kLine);
    // A light rib on the sunny side and a dark one on the shaded side, following the limb.
    for (const auto& [offset, colour] : {std::pair{-width * 0.22, g.light}, std::pair{width * 0.2, g.shade}}) {
        std::vector<Point> rib;
        for (std::size_t i = 0; i < spine.size(); ++i) {
            const Point a = spine[i == 0 ? 0 : i - 1], b = spine[i + 1 < spine.size() ? i + 1 : i];
            const Point d = b - a;
            const double len = std::hypot(d.x, d.y);
            rib.push_back(spine[i] + Point{-d.y / len, d.x / len} * -offset);
        }
        // Stop short of the rounded tip.
        const Point back = rib[rib.size() - 2] - rib.back();
        rib.back() = rib.back() + back * (width * 0.3 / std::hypot(back.x, back.y));
        pen::smooth_open(cr, rib);
        pen::stroke(cr, colour, 2.4);
    }
}

void saguaro(cairo_t* cr, const Item& it, const Greens& g) {
    const double top = kRoot - it.size;
    const double trunk = 26 + it.size * 0.03;
    if (it.variant & 1) {
        const double y = kRoot - it.size * 0.5;
        ribbed_limb(cr, {{it.x, y + 8}, {it.x + 22, y + 4}, {it.x + 30, y - 12}, {it.x + 31, y - it.size * 0.26}}, 18,
                    g);
    }
    if (it.variant & 2) {
        const double y = kRoot - it.size * 0.6;
        ribbed_limb(cr, {{it.x, y + 6}, {it.x - 20, y + 3}, {it.x - 28, y - 10}, {it.x - 29, y - it.size * 0.22}}, 17,
                    g);
    }
    ribbed_limb(cr, {{it.x, kRoot + 10}, {it.x, (kRoot + top) / 2}, {it.x, top}}, trunk, g);
}

void prickly_pear(cairo_t* cr, const Item& it, const Greens& g, const Palette& p) {
    struct Pad {
        Point at;
        double rx, ry, angle;
        bool fruit;
    };
    // Listed top first: each pad grows from behind the one below it.
    const Pad pads[] = {{{-4, -92}, 13, 18, 0.05, true},
                        {{34, -88}, 11, 15, 0.7, true},
                        {{-24, -56}, 15, 21, -0.5, false},
                        {{18, -58}, 16, 22, 0.4, true},
                        {{0, -24}, 19, 27, 0.1, false}};
    for (const Pad& pad : pads) {
        const Point c = Point{it.x, kRoot - 6} + pad.at * it.size;
        const double rx = pad.rx * it.size, ry = pad.ry * it.size;
        if (pad.fruit) {
            for (const double k : {-0.35, 0.3}) {
                const Point f = c + Point{std::sin(pad.angle + k) * ry, -std::cos(pad.angle + k) * ry};
                pen::ellipse(cr, f, 4.2 * it.size, 5 * it.size, pad.angle + k);
                pen::fill_outlined(cr, p["flower"].mix(p["near_rock"], 0.3), g.line, 2.0);
            }
        }
        pen::ellipse(cr, c, rx, ry, pad.angle);
        pen::fill_outlined(cr, g.fill, g.line, kLine);
        // Spine tufts in a loose grid across the pad.
        for (const Point& s :
             {Point{-0.4, -0.4}, Point{0.35, -0.2}, Point{-0.1, 0.15}, Point{0.4, 0.45}, Point{-0.45, 0.5}}) {
            pen::ellipse(cr, c + Point{s.x * rx, s.y * ry}.rotated(pad.angle), 1.4, 1.4);
        }
        pen::colour(cr, g.light);
        cairo_fill(cr);
    }
}

void barrel(cairo_t* cr, const Item& it, const Greens& g, const Palette& p) {
    const double rx = 23 * it.size, ry = 27 * it.size;
    const Point c{it.x, kHorizon - ry * 0.7};
    pen::ellipse(cr, c, rx, ry);
    pen::colour(cr, g.fill);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    for (const double k : {-0.66, -0.33, 0.0, 0.33, 0.66}) {
        cairo_move_to(cr, c.x + k * rx * 0.45, c.y - ry);
        cairo_curve_to(cr, c.x + k * rx * 1.25, c.y - ry * 0.4, c.x + k * rx * 1.25, c.y + ry * 0.4,
                       c.x + k * rx * 0.45, c.y + ry);
    }
    pen::stroke(cr, g.shade, 2.2);
    cairo_restore(cr);
    pen::ellipse(cr, c, rx, ry);
    pen::stroke(cr, g.line, kLine);
    // A crown of small yellow flowers.
    for (const double k : {-0.45, 0.0, 0.45}) {
        pen::star(cr, c + Point{k * rx, -ry + 2 - (k == 0.0 ? 3 : 0)}, 5.5 * it.size, 2.8 * it.size, 5, k);
        pen::fill_outlined(cr, p["flower_centre"].mix(p["near_rock_light"], 0.35), g.line, 1.6);
    }
}

void boulders(cairo_t* cr, const Item& it, const Palette& p) {
    struct Stone {
        Point at;
        double rx, ry;
    };
    const Stone stones[] = {{{-26, -24}, 34, 30}, {{30, -16}, 26, 20}, {{4, -10}, 22, 14}};
    Rng rng(static_cast<std::uint64_t>(it.x));
    for (const Stone& s : stones) {
        const Point c = Point{it.x, kRoot - 8} + s.at * it.size;
        const double rx = s.rx * it.size, ry = s.ry * it.size;
        const std::vector<Point> shape = pen::lumpy_ellipse(rng, c, rx, ry, 8, 0.2, 0.86, 1.05);
        pen::smooth_closed(cr, shape);
        pen::colour(cr, p["near_rock"]);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        pen::ellipse(cr, c + Point{rx * 0.5, ry * 0.45}, rx, ry);
        pen::colour(cr, p["near_rock_shade"]);
        cairo_fill(cr);
        pen::ellipse(cr, c + Point{-rx * 0.3, -ry * 0.5}, rx * 0.38, ry * 0.16, -0.35);
        pen::colour(cr, p["near_rock_light"]);
        cairo_fill(cr);
        cairo_restore(cr);
        pen::smooth_closed(cr, shape);
        pen::stroke(cr, p["near_rock_line"], kLine);
    }
}

void scrub(cairo_t* cr, const Item& it, const Palette& p) {
    // A dry, rounded desert bush: twigs poking out of a clump of small leaves.
    Rng rng(static_cast<std::uint64_t>(it.x) + 5);
    const Point base{it.x, kRoot - 8};
    for (int i = 0; i < 7; ++i) {
        const double a = -std::numbers::pi / 2 + rng.uniform(-1.1, 1.1);
        const double len = rng.uniform(40, 56) * it.size;
        cairo_move_to(cr, base.x, base.y);
        cairo_line_to(cr, base.x + std::cos(a) * len, base.y + std::sin(a) * len);
    }
    pen::stroke(cr, p["near_rock_line"], 2.2);
    std::vector<pen::Circle> clump;
    for (int i = 0; i < 9; ++i) {
        const double a = -std::numbers::pi / 2 + rng.uniform(-1.3, 1.3);
        const double d = rng.uniform(8, 30) * it.size;
        clump.push_back({base + Point{std::cos(a) * d * 1.3, std::sin(a) * d}, rng.uniform(9, 14) * it.size});
    }
    pen::cloud(cr, clump, p["tuft"].mix(p["near_cactus_shade"], 0.5), p["near_cactus_line"], kLine);
    for (const pen::Circle& c : clump)
        pen::ellipse(cr, c.centre + Point{-c.r * 0.25, -c.r * 0.3}, c.r * 0.35, c.r * 0.25);
    pen::colour(cr, p["tuft"], 0.8);
    cairo_fill(cr);
}

void plant(cairo_t* cr, const Item& it, const Wave& crest, const Greens& greens, const Palette& p) {
    cairo_save(cr);
    cairo_translate(cr, it.x, crest.at(it.x) + kBehindCrest);
    cairo_scale(cr, kScale, kScale);
    cairo_translate(cr, -it.x, -kHorizon);
    switch (it.kind) {
        case Kind::kSaguaro: saguaro(cr, it, greens); break;
        case Kind::kPricklyPear: prickly_pear(cr, it, greens, p); break;
        case Kind::kBarrel: barrel(cr, it, greens, p); break;
        case Kind::kBoulders: boulders(cr, it, p); break;
        case Kind::kScrub: scrub(cr, it, p); break;
    }
    cairo_restore(cr);
}

void bench(cairo_t* cr, const Wave& crest, double w, const Palette& p) {
    // No outline: a sunlit lip and a few wind ripples are enough to give it a top and a face.
    pen::wave_area(cr, crest, kBenchBottom);
    pen::colour(cr, p["near_sand"]);
    cairo_fill(cr);
    cairo_move_to(cr, -w, crest.at(-w));
    pen::wave_line(cr, crest, -w, 2 * w);
    pen::stroke(cr, p["near_sand_light"], 2.5);
    cairo_save(cr);
    pen::wave_area(cr, crest, kBenchBottom);
    cairo_clip(cr);
    pen::wrap_x(cr, w, [&] {
        pen::ripples(cr, crest, w, {31, 40, 5, 14, 16, 40, 0});
        pen::stroke(cr, p["near_sand_shade"], 1.4);
    });
    cairo_restore(cr);
    pen::wrap_x(cr, w, [&] {
        for (const Tuft& t : kTufts) {
            const Point root{t.x, crest.at(t.x) + 2};
            for (const double a : {-0.55, -0.2, 0.15, 0.5}) {
                cairo_move_to(cr, root.x, root.y);
                cairo_line_to(cr, root.x + std::sin(a) * 13 * t.size, root.y - std::cos(a) * 11 * t.size);
            }
            pen::stroke(cr, p["tuft_shade"], 1.5);
        }
    });
}

}  // namespace

void draw_near_scenery(cairo_t* cr, const ArtContext& art, const BackdropEntry& tile) {
    const Palette& p = art.palette;
    const double w = tile.tile_w;
    const Greens greens{p["near_cactus"], p["near_cactus_shade"], p["near_cactus_light"], p["near_cactus_line"]};
    // The crest stays some 20 rows above the ground line all along the tile.
    const Wave crest(444, w, {{3.5, 2, 0.8}, {2.0, 5, 2.3}, {1.0, 11, 0.4}});
    pen::wrap_x(cr, w, [&] {
        for (const Item& it : kItems) plant(cr, it, crest, greens, p);
    });
    bench(cr, crest, w, p);
    // Thickest low over the sand, as on a hot afternoon.
    haze(cr, {static_cast<double>(tile.band_top), kHorizon, 0.3, 0.42}, p);
}

}  // namespace artgen
