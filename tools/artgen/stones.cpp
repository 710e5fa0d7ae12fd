#include "stones.hpp"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "pen.hpp"
#include "rng.hpp"
#include "stone_carving.hpp"

namespace artgen {

namespace {

constexpr double kLine = 3.0;
// Paths rest on this row so the outline's last row is the frame's last row, the ground.
constexpr double kGround = 128 - kLine / 2;
constexpr double kMiddle = 64;
constexpr double kCorner = 6;

enum class Form { kBlock, kBoulder };
// One stone of a shape: the middle of its base (x from the frame's middle, height above the
// ground), its size, and how far it leans (radians, positive tips the top right).
struct Stone {
    Form form;
    double x;
    double base;
    double w;
    double h;
    double lean;
};
struct Shape {
    std::span<const Stone> stones;  // back to front: a stone resting on another comes after it
    std::size_t carved;             // the stone that carries the carving
    Carving carving;
};

// Shapes spawned 75 px apart must overlap and clear each other, so neighbours in those chains
// are wide; the slab (1) and the step (5) are narrow, as patterns set them 150 px from the next
// block and the cat must land between. None is over 66 px tall (60 once the outline graze is
// forgiven), so each can be jumped.
constexpr Stone kLowBlock[] = {{Form::kBlock, 0, 0, 94, 32, 0}};
constexpr Stone kSlab[] = {{Form::kBlock, 0, 0, 62, 37, 0}};
constexpr Stone kTallBlock[] = {{Form::kBlock, 0, 0, 94, 58, 0}};
constexpr Stone kStack[] = {{Form::kBlock, 0, 0, 83.4, 26, 0}, {Form::kBlock, -4, 25, 58, 21, 0.03}};
constexpr Stone kBoulder[] = {{Form::kBoulder, 0, 0, 89, 43, 0}};
constexpr Stone kStep[] = {{Form::kBlock, -12, 0, 36, 51, 0}, {Form::kBlock, 16, 0, 30, 30, 0}};
constexpr Stone kCairn[] = {
    {Form::kBoulder, 0, 0, 98, 24, 0}, {Form::kBoulder, 2, 21, 60, 18, 0}, {Form::kBoulder, -2, 36, 40, 15, 0}};
constexpr Stone kMonolith[] = {{Form::kBlock, -16, 0, 46, 59, -0.1}, {Form::kBoulder, 28, 0, 41, 28, 0}};
constexpr Stone kPile[] = {{Form::kBlock, -24, 0, 50, 24, 0},
                           {Form::kBlock, 25, 0, 47, 24, 0},
                           {Form::kBlock, 1, 23, 62, 20, 0.02},
                           {Form::kBoulder, -2, 42, 40, 21, 0}};

const Shape kShapes[9] = {
    {kLowBlock, 0, Carving::kSpiral}, {kSlab, 0, Carving::kZigzag},      {kTallBlock, 0, Carving::kChevrons},
    {kStack, 0, Carving::kSpiral},    {kBoulder, 0, Carving::kSun},      {kStep, 0, Carving::kPaw},
    {kCairn, 0, Carving::kZigzag},    {kMonolith, 0, Carving::kCatFace}, {kPile, 2, Carving::kSun},
};

struct Look {
    Colour fill, light, shade, detail;
};

// Where a point given relative to the stone's base middle lands in the frame.
Point place(const Stone& s, Point local) { return Point{kMiddle + s.x, kGround - s.base} + local.rotated(s.lean); }

// A block's corners, a little uneven so it looks hewn, never below the ground.
std::vector<Point> block_corners(const Stone& s, std::uint64_t seed) {
    Rng rng(seed);
    const double hw = s.w / 2;
    const Point local[] = {{-hw, 0},
                           {hw, 0},
                           {hw + rng.uniform(-1, 1), -s.h * 0.5},
                           {hw - rng.uniform(0, 2), -s.h},
                           {rng.uniform(-4, 4), -s.h - rng.uniform(0, 1.5)},
                           {-hw + rng.uniform(0, 2), -s.h}};
    std::vector<Point> corners;
    for (const Point& p : local) {
        Point at = place(s, p);
        at.y = std::min(at.y, kGround);
        corners.push_back(at);
    }
    return corners;
}

void rounded_polygon(cairo_t* cr, const std::vector<Point>& corners, double radius) {
    const std::size_t n = corners.size();
    cairo_new_sub_path(cr);
    for (std::size_t i = 0; i < n; ++i) {
        const Point prev = corners[(i + n - 1) % n], at = corners[i], next = corners[(i + 1) % n];
        const auto towards = [&](Point to) {
            const Point d = to - at;
            const double len = std::hypot(d.x, d.y);
            return at + d * (std::min(radius, len / 2) / len);
        };
        const Point in = towards(prev), out = towards(next);
        cairo_line_to(cr, in.x, in.y);
        cairo_curve_to(cr, at.x, at.y, at.x, at.y, out.x, out.y);
    }
    cairo_close_path(cr);
}

// A boulder is an egg resting on a flat underside narrower than its waist: the curve runs
// from its right foot over the top to the left foot, and the closing line is the base.
void boulder_path(cairo_t* cr, const Stone& s, std::uint64_t seed) {
    Rng rng(seed);
    constexpr int kSteps = 10;
    constexpr double kWaist = 0.45;  // height of the widest point, as a share of the height
    const double foot = std::asin(kWaist / (1 - kWaist));
    std::vector<Point> curve;
    for (int i = 0; i <= kSteps; ++i) {
        const double a = -foot + (std::numbers::pi + 2 * foot) * i / kSteps;
        const double k = i == 0 || i == kSteps ? 1.0 : rng.uniform(0.94, 1.03);
        const Point local{std::cos(a) * s.w / 2 * k, -s.h * kWaist - std::sin(a) * s.h * (1 - kWaist) * k};
        Point at = place(s, {local.x, std::min(local.y, 0.0)});
        at.y = std::min(at.y, kGround);
        curve.push_back(at);
    }
    cairo_new_sub_path(cr);
    pen::smooth_open(cr, curve);
    cairo_close_path(cr);
}

std::uint64_t seed_of(int shape, std::size_t stone) {
    return 0x5e57e000 + static_cast<std::uint64_t>(shape) * 16 + stone;
}

void stone_path(cairo_t* cr, const Stone& s, std::uint64_t seed) {
    if (s.form == Form::kBlock)
        rounded_polygon(cr, block_corners(s, seed), kCorner);
    else
        boulder_path(cr, s, seed);
}

// Inside the stone's clip: a shaded rim on the lower right and a lit rim along the top, the
// same for either look so the carved stones are lit like the plain ones.
void rims(cairo_t* cr, const Stone& s, std::uint64_t seed, const Look& look, double alpha) {
    cairo_save(cr);
    cairo_rectangle(cr, -8, -8, 144, 144);
    cairo_translate(cr, -5, -5);
    stone_path(cr, s, seed);
    cairo_restore(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    pen::colour(cr, look.shade, alpha);
    cairo_fill(cr);
    stone_path(cr, s, seed);
    cairo_save(cr);
    cairo_translate(cr, 0, 7);
    stone_path(cr, s, seed);
    cairo_restore(cr);
    pen::colour(cr, look.light, alpha);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void weathering(cairo_t* cr, const Stone& s, std::uint64_t seed, const Look& look) {
    // A crack running down from the top edge and a few pits, each pit lit on its lower lip.
    Rng rng(seed ^ 0xc4ac);
    Point at = place(s, {rng.uniform(-0.3, 0.25) * s.w, -s.h});
    cairo_move_to(cr, at.x, at.y);
    for (int i = 0; i < 3; ++i) {
        at = at + Point{(i % 2 == 0 ? 1 : -1) * rng.uniform(2, 5), s.h * rng.uniform(0.09, 0.14)};
        cairo_line_to(cr, at.x, at.y);
    }
    pen::stroke(cr, look.detail, 1.6);
    const int pits = s.w * s.h > 2500 ? 3 : 2;
    for (int i = 0; i < pits; ++i) {
        const Point pit = place(s, {rng.uniform(-0.32, 0.3) * s.w, -rng.uniform(0.2, 0.7) * s.h});
        const double r = rng.uniform(1.6, 2.6);
        pen::ellipse(cr, pit + Point{0.6, 0.9}, r, r * 0.8);
        pen::colour(cr, look.light);
        cairo_fill(cr);
        pen::ellipse(cr, pit, r, r * 0.8);
        pen::colour(cr, look.shade);
        cairo_fill(cr);
    }
}

// Sandstone layers: broad bands of two tones straight across with a thin dark seam here and
// there, so stacked stones share one bedding.
void strata(cairo_t* cr, int shape, const Look& look) {
    const Wave wave(0, 128, {{1.3, 1, 0.7 + shape}, {0.6, 3, 2.1}});
    constexpr double kBands[] = {9, 6, 11, 5, 8, 12, 6, 9, 7, 10, 6, 9, 8, 11, 7};
    double y = kGround - 4 - (shape % 3) * 3.0;
    for (std::size_t i = 0; i < std::size(kBands) && y > 0; ++i) {
        const double top = y - kBands[i];
        const auto edge = [&](double at) {
            cairo_save(cr);
            cairo_translate(cr, 0, at);
            pen::wave_line(cr, wave, 0, 128);
            cairo_restore(cr);
        };
        if (i % 2 == 1) {
            cairo_move_to(cr, 0, y + wave.at(0));
            edge(y);
            cairo_line_to(cr, 128, top + wave.at(128));
            cairo_save(cr);
            cairo_translate(cr, 0, top);
            for (double x = 128; x > 0; x -= 4) cairo_line_to(cr, x, wave.at(x));
            cairo_line_to(cr, 0, wave.at(0));
            cairo_restore(cr);
            cairo_close_path(cr);
            pen::colour(cr, look.detail);
            cairo_fill(cr);
        }
        if (i % 3 == 2) {
            cairo_move_to(cr, 0, top + wave.at(0));
            edge(top);
            pen::stroke(cr, look.shade, 1.4);
        }
        y = top;
    }
}

void draw_shape(cairo_t* cr, int index, const Look& look, const Palette& p, bool carved) {
    const Shape& shape = kShapes[index];
    for (std::size_t i = 0; i < shape.stones.size(); ++i) {
        const Stone& s = shape.stones[i];
        const std::uint64_t seed = seed_of(index, i);
        stone_path(cr, s, seed);
        pen::fill_detailed(cr, look.fill, p["outline"], kLine, [&] {
            if (carved) {
                strata(cr, index, look);
                rims(cr, s, seed, look, 0.75);
                if (i == shape.carved)
                    carve(cr, shape.carving, place(s, {0, -s.h / 2}), s.w, s.h, s.lean, p["sandstone_groove"],
                          look.light);
            } else {
                rims(cr, s, seed, look, 1.0);
                weathering(cr, s, seed, look);
            }
        });
    }
}

}  // namespace

void draw_stone(cairo_t* cr, const ArtContext& art, int frame) {
    const Palette& p = art.palette;
    draw_shape(cr, frame, {p["stone"], p["stone_light"], p["stone_shade"], p["stone_crack"]}, p, false);
}

void paint_carved_stone(cairo_t* cr, const ArtContext& art, int shape) {
    const Palette& p = art.palette;
    draw_shape(cr, shape, {p["sandstone"], p["sandstone_light"], p["sandstone_shade"], p["sandstone_band"]}, p, true);
}

}  // namespace artgen
