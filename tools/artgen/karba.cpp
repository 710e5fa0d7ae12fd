#include "karba.hpp"

#include <cmath>

#include "karba_finery.hpp"
#include "pen.hpp"

namespace artgen {

namespace {

constexpr Point kBody{23, 27};
constexpr double kRx = 11;
constexpr double kRy = 10;
constexpr double kLine = 1.8;

enum class Finery { kNone, kCap, kCape, kCrown };
// One row per rank band, lowest first: palette names of the body colours and what it wears.
struct Look {
    const char* body;
    const char* light;
    const char* shade;
    Finery finery;
};
constexpr Look kLooks[5] = {
    {"karba_plain", "karba_plain_light", "karba_plain_shade", Finery::kNone},
    {"karba_green", "karba_green_light", "karba_green_shade", Finery::kNone},
    {"karba_blue", "karba_blue_light", "karba_blue_shade", Finery::kCap},
    {"karba_purple", "karba_purple_light", "karba_purple_shade", Finery::kCape},
    {"karba_gold", "karba_gold_light", "karba_gold_shade", Finery::kCrown},
};

// One row per frame of the wing beat: the near wing's direction (radians, -pi/2 is straight
// up, -pi straight back), its length as seen (short when it turns edge-on) and how far the
// body sinks as the wings push down.
struct Beat {
    double angle;
    double length;
    double sink;
};
constexpr Beat kBeat[4] = {{-1.45, 17, 0}, {-1.95, 15.5, 0.5}, {-2.5, 16.5, 1.0}, {-2.05, 13.5, 0.5}};
constexpr double kFarWingLag = -0.32;  // the far wing trails a little behind the near one
constexpr Point kWingRoot{-5, -7};

struct Colours {
    Colour body, light, shade;
};

void wing(cairo_t* cr, Point root, double angle, double length, double alpha, const Palette& p) {
    const Point dir{std::cos(angle), std::sin(angle)};
    pen::ellipse(cr, root + dir * (length * 0.5), length * 0.5, length * 0.29, angle);
    pen::colour(cr, p["karba_wing"], alpha);
    cairo_fill_preserve(cr);
    pen::stroke(cr, p["outline"], kLine);
    // A vein down the middle and one branching off it.
    const Point side = dir.rotated(0.5);
    cairo_move_to(cr, root.x + dir.x * 3, root.y + dir.y * 3);
    cairo_line_to(cr, root.x + dir.x * length * 0.72, root.y + dir.y * length * 0.72);
    const Point fork = root + dir * (length * 0.35);
    cairo_move_to(cr, fork.x, fork.y);
    cairo_line_to(cr, fork.x + side.x * length * 0.3, fork.y + side.y * length * 0.3);
    pen::stroke(cr, p["karba_wing_vein"], 1.1);
}

void legs(cairo_t* cr, Point body, const Palette& p) {
    static const Point kLegs[][2] = {{{-5, 7}, {-7, 13}}, {{0, 8}, {0, 14}}, {{5, 7}, {7, 12.5}}};
    for (const auto& leg : kLegs) {
        cairo_move_to(cr, body.x + leg[0].x, body.y + leg[0].y);
        cairo_line_to(cr, body.x + leg[1].x, body.y + leg[1].y);
    }
    pen::stroke(cr, p["outline"], 1.7);
}

void body(cairo_t* cr, Point c, const Colours& k, const Palette& p) {
    pen::ellipse(cr, c, kRx, kRy);
    pen::fill_detailed(cr, k.body, p["outline"], kLine, [&] {
        // Round shading, then two stripes across the back half and a glint on top.
        pen::ellipse(cr, c + Point{3, 6}, kRx * 1.05, kRy * 0.8);
        pen::colour(cr, k.shade);
        cairo_fill(cr);
        for (const double x : {-8.0, -4.0}) {
            cairo_move_to(cr, c.x + x + 1.5, c.y - kRy);
            cairo_curve_to(cr, c.x + x - 1.5, c.y - 3, c.x + x - 1.5, c.y + 3, c.x + x + 1.5, c.y + kRy);
        }
        pen::stroke(cr, k.shade.mix(p["outline"], 0.3), 2.2);
        pen::ellipse(cr, c + Point{-3, -5.5}, 3.6, 2.1, -0.4);
        pen::colour(cr, k.light);
        cairo_fill(cr);
    });
}

void face(cairo_t* cr, Point c, const Palette& p) {
    // Big eyes looking ahead, the far one a little smaller and bulging past the body's edge.
    static const struct {
        Point at;
        double rx, ry;
    } kEyes[] = {{{12, -3}, 3.6, 4.6}, {{5.5, -3.5}, 4.4, 5.3}};
    for (const auto& e : kEyes) {
        pen::ellipse(cr, c + e.at, e.rx, e.ry);
        pen::fill_outlined(cr, p["cream"], p["outline"], 1.4);
        const Point pupil = c + e.at + Point{e.rx * 0.3, e.ry * 0.12};
        pen::ellipse(cr, pupil, e.rx * 0.58, e.ry * 0.62);
        pen::colour(cr, p["eye"]);
        cairo_fill(cr);
        pen::ellipse(cr, pupil + Point{-e.rx * 0.2, -e.ry * 0.28}, e.rx * 0.24, e.rx * 0.24);
        pen::colour(cr, p["cream"]);
        cairo_fill(cr);
    }
    pen::ellipse(cr, c + Point{3, 4}, 2.4, 1.4);
    pen::colour(cr, p["blush"], 0.5);
    cairo_fill(cr);
    cairo_move_to(cr, c.x + 6.5, c.y + 4.2);
    cairo_curve_to(cr, c.x + 7.5, c.y + 6.2, c.x + 9.8, c.y + 6.2, c.x + 10.8, c.y + 4.2);
    pen::stroke(cr, p["outline"], 1.3);
}

void draw_karba(cairo_t* cr, const ArtContext& art, int frame, const Look& look) {
    const Palette& p = art.palette;
    const Colours k{p[look.body], p[look.light], p[look.shade]};
    const Beat& beat = kBeat[frame];
    const Point c = kBody + Point{0, beat.sink};
    const Point crest = c + Point{3, -kRy - 0.8};

    wing(cr, c + kWingRoot + Point{-1.5, 0.5}, beat.angle + kFarWingLag, beat.length * 0.9, 0.75, p);
    if (look.finery == Finery::kCape) finery::cape(cr, c, frame, p);
    legs(cr, c, p);
    body(cr, c, k, p);
    face(cr, c, p);
    if (look.finery == Finery::kCape) finery::clasp(cr, c, p);
    wing(cr, c + kWingRoot, beat.angle, beat.length, 0.85, p);
    // Hats go over the near wing: a wing sweeping across one would hide what the rank earned.
    switch (look.finery) {
        case Finery::kCap: finery::cap(cr, crest, p); break;
        case Finery::kCrown:
            finery::crown(cr, crest, p);
            finery::glints(cr, c, frame, p);
            break;
        case Finery::kNone:
        case Finery::kCape: break;
    }
}

}  // namespace

void draw_karba_plain(cairo_t* cr, const ArtContext& art, int frame) { draw_karba(cr, art, frame, kLooks[0]); }
void draw_karba_green(cairo_t* cr, const ArtContext& art, int frame) { draw_karba(cr, art, frame, kLooks[1]); }
void draw_karba_capped(cairo_t* cr, const ArtContext& art, int frame) { draw_karba(cr, art, frame, kLooks[2]); }
void draw_karba_caped(cairo_t* cr, const ArtContext& art, int frame) { draw_karba(cr, art, frame, kLooks[3]); }
void draw_karba_crowned(cairo_t* cr, const ArtContext& art, int frame) { draw_karba(cr, art, frame, kLooks[4]); }

}  // namespace artgen
