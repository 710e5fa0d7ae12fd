#include "hazards.hpp"

#include <cmath>
#include <iterator>
#include <numbers>
#include <tuple>
#include <vector>

#include "pen.hpp"
#include "thorns.hpp"

namespace artgen {

namespace {

constexpr double kLine = 2.6;

// ---- spikes ----

constexpr double kSpikeGround = 64 - kLine / 2;
// One row per spike: where it stands, its base width and height, and a slight lean.
struct Spike {
    double x, w, h, lean;
};
// Short enough to jump from a standing start, the row only as wide as the bar it sits in.
constexpr Spike kSpikes[] = {
    {24, 15, 23, -0.06}, {36, 15, 27, 0.02}, {48, 14, 22, -0.03}, {60, 15, 26, 0.04}, {72, 15, 24, 0.06}};
constexpr double kBarLeft = 17, kBarRight = 79;

void spike(cairo_t* cr, const Spike& s, const Palette& p) {
    const Point left{s.x - s.w / 2, kSpikeGround - 4}, right{s.x + s.w / 2, kSpikeGround - 4};
    const Point tip = Point{s.x, kSpikeGround - 4} + Point{0, -s.h}.rotated(s.lean);
    cairo_move_to(cr, left.x, left.y);
    cairo_line_to(cr, tip.x, tip.y);
    cairo_line_to(cr, right.x, right.y);
    cairo_close_path(cr);
    pen::fill_detailed(cr, p["rust"], p["outline"], kLine, [&] {
        // Lit on the left of the ridge, dark on the right, with bare bone-pale metal at the
        // point where the rust has worn off.
        cairo_move_to(cr, tip.x, tip.y);
        cairo_line_to(cr, s.x + s.w, kSpikeGround);
        cairo_line_to(cr, s.x + 1, kSpikeGround);
        cairo_close_path(cr);
        pen::colour(cr, p["rust_shade"]);
        cairo_fill(cr);
        cairo_move_to(cr, tip.x, tip.y);
        cairo_line_to(cr, s.x - 2.5, kSpikeGround);
        cairo_line_to(cr, s.x - s.w * 0.4, kSpikeGround);
        cairo_close_path(cr);
        pen::colour(cr, p["rust_light"]);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 0, 96, tip.y + s.h * 0.36);
        pen::colour(cr, p["bone"]);
        cairo_fill(cr);
    });
}

// ---- cacti ----

struct Greens {
    Colour fill, light, shade, spine, line;
};

Greens thorn_greens(const Palette& p) {
    return {p["thorn"], p["thorn_light"], p["thorn_shade"], p["thorn_spine"], p["outline"]};
}

// Points every `step` along a polyline, with the polyline's direction there.
struct Station {
    Point at, dir;
};
std::vector<Station> stations(const std::vector<Point>& line, double step, double start) {
    std::vector<Station> out;
    double carried = start;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Point d = line[i + 1] - line[i];
        const double len = std::hypot(d.x, d.y);
        const Point dir = d * (1 / len);
        for (double t = carried; t < len; t += step) out.push_back({line[i] + dir * t, dir});
        carried = std::fmod(carried - len, step);
        if (carried < 0) carried += step;
    }
    return out;
}

// Needles along both flanks of a limb (root first), leaning towards its tip and alternately
// long and short, and a crown of them on the tip. None grow within `bare` px of the ground.
// Every limb's needles go down before any limb, so those between an arm and the trunk hide.
void limb_needles(cairo_t* cr, const std::vector<Point>& spine, double width, const Greens& g, double ground,
                  double bare) {
    const double reach = width / 2 + kLine / 2 - 0.5;
    int n = 0;
    for (const Station& s : stations(spine, 6, 4)) {
        const Point side{-s.dir.y, s.dir.x};
        const double length = n++ % 2 == 0 ? 7 : 5;
        for (const double k : {1.0, -1.0}) {
            const Point root = s.at + side * (reach * k);
            if (root.y > ground - bare) continue;
            needle(cr, root, (side * k + s.dir * 0.75) * 0.8, length, g.spine, g.line);
        }
    }
    const Point end = spine.back(), dir = end - spine[spine.size() - 2];
    const Point out = dir * (1 / std::hypot(dir.x, dir.y));
    for (const double turn : {-1.1, -0.55, 0.0, 0.55, 1.1}) {
        const Point d = out.rotated(turn);
        needle(cr, end + d * reach, d, turn == 0.0 ? 8 : 6, g.spine, g.line);
    }
}

// The limb itself, ribbed: a lit rib on the sunny side, dark grooves beside and right of the middle.
void ribbed_limb(cairo_t* cr, const std::vector<Point>& spine, double width, const Greens& g) {
    pen::limb(cr, spine, width, g.fill, g.line, kLine);
    for (const auto& [offset, colour, w] :
         {std::tuple{-0.28, g.light, 2.6}, std::tuple{0.05, g.shade, 1.8}, std::tuple{0.32, g.shade, 1.8}}) {
        std::vector<Point> rib;
        for (std::size_t i = 0; i < spine.size(); ++i) {
            const Point a = spine[i == 0 ? 0 : i - 1], b = spine[i + 1 < spine.size() ? i + 1 : i];
            const Point d = b - a;
            const double len = std::hypot(d.x, d.y);
            rib.push_back(spine[i] + Point{-d.y / len, d.x / len} * (-offset * width));
        }
        const Point back = rib[rib.size() - 2] - rib.back();
        rib.back() = rib.back() + back * (width * 0.32 / std::hypot(back.x, back.y));
        pen::smooth_open(cr, rib);
        pen::stroke(cr, colour, w);
    }
}

constexpr double kCactusGround = 128;
constexpr double kTrunkX = 48;
// One row per frame: trunk height and width, then up to two arms, each leaving the trunk
// at a share of its height, standing `out` clear of it and reaching up (side 0: no arm).
struct Arm {
    int side;  // +1 right, -1 left
    double at, out, up;
};
struct Saguaro {
    double h, w;
    Arm arms[2];
};
// Each frame stands 3 px taller than the one before, and even the tallest with both arms
// out stays narrow enough to land beside.
constexpr Saguaro kSaguaros[9] = {
    {26, 16, {{1, 0.45, 5, 3}, {0, 0, 0, 0}}},      {29, 16, {{-1, 0.42, 5, 5}, {0, 0, 0, 0}}},
    {32, 16, {{1, 0.4, 4, 7}, {-1, 0.6, 3, 3}}},    {35, 16, {{-1, 0.38, 4, 9}, {0, 0, 0, 0}}},
    {38, 17, {{1, 0.36, 4, 11}, {-1, 0.58, 3, 6}}}, {41, 17, {{1, 0.46, 4, 12}, {-1, 0.32, 4, 10}}},
    {44, 17, {{-1, 0.38, 4, 14}, {1, 0.56, 4, 9}}}, {47, 17, {{1, 0.32, 4, 16}, {-1, 0.48, 4, 13}}},
    {50, 17, {{-1, 0.3, 4, 18}, {1, 0.48, 4, 14}}},
};

// ---- barrels ----

struct Barrel {
    double rx, ry;
    int clusters;  // spine clusters along the top of the body
};
constexpr Barrel kBarrels[3] = {{18, 17.2, 7}, {20.5, 21.8, 8}, {23, 25.5, 9}};
constexpr double kBarrelGround = 96;

}  // namespace

void draw_spikes(cairo_t* cr, const ArtContext& art, int) {
    const Palette& p = art.palette;
    for (const Spike& s : kSpikes) spike(cr, s, p);
    // The iron bar they are set in, half sunk in the sand, with rivets.
    constexpr double kBarTop = kSpikeGround - 8;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, kBarLeft, kSpikeGround);
    cairo_line_to(cr, kBarLeft, kBarTop + 3);
    cairo_curve_to(cr, kBarLeft, kBarTop, kBarLeft, kBarTop, kBarLeft + 3, kBarTop);
    cairo_line_to(cr, kBarRight - 3, kBarTop);
    cairo_curve_to(cr, kBarRight, kBarTop, kBarRight, kBarTop, kBarRight, kBarTop + 3);
    cairo_line_to(cr, kBarRight, kSpikeGround);
    cairo_close_path(cr);
    pen::fill_detailed(cr, p["rust_shade"], p["outline"], kLine, [&] {
        cairo_rectangle(cr, 0, kBarTop, 96, 2.5);
        pen::colour(cr, p["rust"]);
        cairo_fill(cr);
    });
    // A rivet between each two spikes.
    for (std::size_t i = 1; i < std::size(kSpikes); ++i) {
        pen::ellipse(cr, {(kSpikes[i - 1].x + kSpikes[i].x) / 2, kBarTop + 4.5}, 1.8, 1.8);
        pen::fill_outlined(cr, p["rust_light"], p["outline"], 1.0);
    }
}

void draw_spiny_saguaro(cairo_t* cr, const ArtContext& art, int frame) {
    const Greens g = thorn_greens(art.palette);
    const Saguaro& s = kSaguaros[frame];
    struct Limb {
        std::vector<Point> spine;
        double width;
    };
    std::vector<Limb> limbs;
    for (const Arm& arm : s.arms) {
        if (arm.side == 0) continue;
        const double y = kCactusGround - s.h * arm.at;
        const double elbow = kTrunkX + arm.side * (s.w * 0.75 + arm.out);
        limbs.push_back(
            {{{kTrunkX, y + 3}, {elbow - arm.side * 6, y + 2}, {elbow, y - 5}, {elbow, y - 5 - arm.up}}, s.w * 0.42});
    }
    // The trunk starts under the ground so the sand seems to swallow its foot.
    const double top = kCactusGround - s.h + s.w / 2;
    limbs.push_back({{{kTrunkX, kCactusGround + s.w}, {kTrunkX, (kCactusGround + top) / 2}, {kTrunkX, top}}, s.w});
    for (const Limb& limb : limbs) limb_needles(cr, limb.spine, limb.width, g, kCactusGround, 5);
    for (const Limb& limb : limbs) ribbed_limb(cr, limb.spine, limb.width, g);
}

void draw_barrel_cactus(cairo_t* cr, const ArtContext& art, int frame) {
    const Palette& p = art.palette;
    const Greens g = thorn_greens(p);
    const Barrel& b = kBarrels[frame];
    const Point c{48, kBarrelGround - b.ry * 0.86};
    // Clusters of long spines fan out from the rib crests over the upper body, behind it:
    // pale radial ones around a longer red one.
    for (int i = 0; i < b.clusters; ++i) {
        const double a = std::numbers::pi * (1.08 + 0.84 * i / (b.clusters - 1));
        const Point d{std::cos(a), std::sin(a)};
        const Point root = c + Point{d.x * (b.rx - 3), d.y * (b.ry - 3)};
        for (const double turn : {-0.55, 0.55}) needle(cr, root, d.rotated(turn), 6 + b.rx * 0.1, g.spine, g.line);
        needle(cr, root, d, 8 + b.rx * 0.12, p["thorn_hook"], g.line);
    }
    pen::ellipse(cr, c, b.rx, b.ry);
    pen::fill_detailed(cr, g.fill, g.line, kLine, [&] {
        pen::ellipse(cr, c + Point{b.rx * 0.35, b.ry * 0.3}, b.rx, b.ry);
        pen::colour(cr, g.shade);
        cairo_fill(cr);
        pen::ellipse(cr, c + Point{-b.rx * 0.12, -b.ry * 0.08}, b.rx * 0.85, b.ry * 0.85);
        pen::colour(cr, g.fill);
        cairo_fill(cr);
        for (const double k : {-0.7, -0.35, 0.0, 0.35, 0.7}) {
            cairo_move_to(cr, c.x + k * b.rx * 0.4, c.y - b.ry);
            cairo_curve_to(cr, c.x + k * b.rx * 1.3, c.y - b.ry * 0.4, c.x + k * b.rx * 1.3, c.y + b.ry * 0.4,
                           c.x + k * b.rx * 0.4, c.y + b.ry);
        }
        pen::stroke(cr, g.shade, 2.0);
        cairo_move_to(cr, c.x - b.rx * 0.55, c.y - b.ry * 0.45);
        cairo_curve_to(cr, c.x - b.rx * 0.45, c.y - b.ry * 0.7, c.x - b.rx * 0.25, c.y - b.ry * 0.82, c.x - b.rx * 0.05,
                       c.y - b.ry * 0.86);
        pen::stroke(cr, g.light, 2.6);
    });
}

}  // namespace artgen
