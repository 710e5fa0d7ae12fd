#include "nose_guy.hpp"

#include <cmath>
#include <vector>

#include "pen.hpp"

namespace artgen {

namespace {

constexpr double kLine = 2.4;

// The body: a bean standing upright, its face on the left. It ends on row 80, the ground
// line when the mole sits in its mound, so nothing of it shows below the ground there.
const std::vector<Point> kBody = {{31, 12}, {42, 15}, {49, 27}, {51, 44}, {49, 61}, {43, 72},
                                  {32, 75}, {21, 72}, {15, 61}, {14, 46}, {16, 31}, {21, 19}};
constexpr Point kNose{15, 30};

// One row per frame of the wing beat: the wing's angle (radians; 0 points straight back,
// negative lifts it) and its length as seen.
struct Beat {
    double angle, length;
};
constexpr Beat kBeat[4] = {{-1.8, 24}, {-1.25, 25}, {-0.6, 19}, {-1.0, 17}};
constexpr Point kShoulder{41, 33};

void feet(cairo_t* cr, const Palette& p) {
    for (const Point at : {Point{23, 75}, Point{39, 75}}) {
        pen::ellipse(cr, at, 6, 3.6);
        pen::fill_outlined(cr, p["mole_paw"], p["outline"], kLine);
    }
}

void body(cairo_t* cr, const Palette& p) {
    pen::smooth_closed(cr, kBody);
    pen::fill_detailed(cr, p["mole"], p["outline"], kLine, [&] {
        pen::ellipse(cr, {50, 54}, 12, 30);
        pen::colour(cr, p["mole_shade"]);
        cairo_fill(cr);
        pen::ellipse(cr, {27, 59}, 12, 16);
        pen::colour(cr, p["mole_belly"]);
        cairo_fill(cr);
        // Fur tufts on the crown and a sheen on the sunny side.
        for (const double x : {27.0, 32.0, 37.0}) {
            cairo_move_to(cr, x - 2, 18);
            cairo_line_to(cr, x, 13.5);
            cairo_line_to(cr, x + 2, 18);
        }
        pen::stroke(cr, p["mole_shade"], 1.6);
        pen::ellipse(cr, {24, 41}, 3, 7, 0.25);
        pen::colour(cr, p["mole_light"]);
        cairo_fill(cr);
    });
}

void face(cairo_t* cr, const Palette& p) {
    // Small beady eyes under cheeky brows, and a grin with one buck tooth under the nose.
    for (const Point eye : {Point{24.5, 23}, Point{34, 22}}) {
        pen::ellipse(cr, eye, 2.3, 2.8);
        pen::colour(cr, p["eye"]);
        cairo_fill(cr);
        pen::ellipse(cr, eye + Point{-0.7, -1}, 0.8, 0.8);
        pen::colour(cr, p["cream"]);
        cairo_fill(cr);
        cairo_move_to(cr, eye.x - 3.5, eye.y - 6);
        cairo_line_to(cr, eye.x + 3, eye.y - 4.2);
    }
    pen::stroke(cr, p["outline"], 1.8);
    cairo_move_to(cr, 18, 38.5);
    cairo_line_to(cr, 21.5, 38.5);
    cairo_line_to(cr, 21, 42);
    cairo_line_to(cr, 18.3, 42);
    cairo_close_path(cr);
    pen::fill_outlined(cr, p["cream"], p["outline"], 1.2);
    cairo_move_to(cr, 14, 37);
    cairo_curve_to(cr, 18, 40, 25, 39.5, 28, 35.5);
    pen::stroke(cr, p["outline"], 1.6);
    // Whiskers fanning back from the nose.
    for (const Point tip : {Point{36, 31}, Point{35, 35}}) {
        cairo_move_to(cr, kNose.x + 8, kNose.y + 1);
        cairo_line_to(cr, tip.x, tip.y);
    }
    pen::stroke(cr, p["outline"], 1.1);
    pen::ellipse(cr, kNose, 9.5, 8);
    pen::fill_detailed(cr, p["nose"], p["outline"], kLine, [&] {
        pen::ellipse(cr, kNose + Point{2.5, 3}, 9.5, 7.5);
        pen::colour(cr, p["mole_nose_shade"]);
        cairo_fill(cr);
        pen::ellipse(cr, kNose + Point{-0.8, -0.8}, 8.2, 6.6);
        pen::colour(cr, p["nose"]);
        cairo_fill(cr);
        pen::ellipse(cr, kNose + Point{-3, -3.5}, 3.4, 2, -0.4);
        pen::colour(cr, p["ear_inner"].mix(p["cream"], 0.5));
        cairo_fill(cr);
    });
    for (const Point n : {Point{-4.5, 2.5}, Point{0.5, 3.5}}) pen::ellipse(cr, kNose + n, 1.3, 1.8, 0.3);
    pen::colour(cr, p["outline"]);
    cairo_fill(cr);
}

void paws(cairo_t* cr, const Palette& p) {
    // Broad digging paws held up at the chest, claws out.
    for (const auto& [at, fill] :
         {std::pair{Point{31, 51}, p["mole_paw_shade"]}, std::pair{Point{20, 49}, p["mole_paw"]}}) {
        for (const double a : {2.55, 3.0, 3.45}) {
            const Point d{std::cos(a), std::sin(a)};
            pen::limb(cr, at + d * 4, at + d * 9, 2.2, p["cream"], p["outline"], 1.2);
        }
        pen::ellipse(cr, at, 6.5, 5.5, -0.3);
        pen::fill_outlined(cr, fill, p["outline"], kLine);
    }
}

void wing(cairo_t* cr, Point root, const Beat& beat, double scale, const Colour& fill, const Colour& edge,
          const Palette& p) {
    // Three round feathers fanning from the shoulder, the longest on top.
    for (int i = 2; i >= 0; --i) {
        const double a = beat.angle + i * 0.5;
        const double len = beat.length * scale * (1.0 - i * 0.18);
        const Point d{std::cos(a), std::sin(a)};
        pen::ellipse(cr, root + d * (len * 0.55), len * 0.55, 4.6 * scale, a);
        pen::fill_detailed(cr, fill, p["outline"], 1.8, [&] {
            pen::ellipse(cr, root + d * (len * 0.55) + Point{0, 2.5}, len * 0.5, 3.6 * scale, a);
            pen::colour(cr, edge);
            cairo_fill(cr);
        });
    }
}

void mole(cairo_t* cr, const Palette& p) {
    feet(cr, p);
    body(cr, p);
    paws(cr, p);
    face(cr, p);
}

}  // namespace

void draw_nose_guy(cairo_t* cr, const ArtContext& art, int) { mole(cr, art.palette); }

void draw_flying_nose_guy(cairo_t* cr, const ArtContext& art, int frame) {
    const Palette& p = art.palette;
    const Beat& beat = kBeat[frame];
    // The far wing trails a little higher, in shade; the near one beats over the back.
    wing(cr, kShoulder + Point{-5, -6}, {beat.angle - 0.45, beat.length}, 0.85, p["puff_shade"],
         p["puff_shade"].mix(p["outline"], 0.15), p);
    mole(cr, p);
    wing(cr, kShoulder, beat, 1.0, p["puff"], p["puff_shade"], p);
}

void draw_burrow_mound(cairo_t* cr, const ArtContext& art, int) {
    const Palette& p = art.palette;
    constexpr double kFoot = 48 - kLine / 2;
    // A lumpy heap of dug-up sand, its top broken where the mole pushed through.
    pen::smooth_open(
        cr, {{5, kFoot}, {13, 30}, {25, 15}, {36, 9}, {46, 11}, {55, 7}, {66, 11}, {77, 19}, {86, 32}, {91, kFoot}});
    cairo_close_path(cr);
    pen::fill_detailed(cr, p["sand"], p["outline"], kLine, [&] {
        pen::ellipse(cr, {60, 46}, 36, 20);
        pen::colour(cr, p["sand_shade"]);
        cairo_fill(cr);
        pen::ellipse(cr, {38, 12}, 22, 7, -0.15);
        pen::colour(cr, p["sand_top"]);
        cairo_fill(cr);
        // Clods and pebbles turned up with the sand.
        const struct {
            Point at;
            double r;
            const char* colour;
        } kBits[] = {{{22, 33}, 2.4, "pebble"},      {{47, 28}, 3.0, "earth_high"}, {{69, 33}, 2.2, "pebble_shade"},
                     {{33, 41}, 2.8, "earth_high"},  {{58, 40}, 1.8, "pebble"},     {{80, 42}, 2.4, "earth_mid"},
                     {{14, 43}, 1.6, "pebble_shade"}};
        for (const auto& bit : kBits) {
            pen::ellipse(cr, bit.at + Point{0.5, 0.8}, bit.r * 1.3, bit.r);
            pen::colour(cr, p["pebble_dark"]);
            cairo_fill(cr);
            pen::ellipse(cr, bit.at, bit.r * 1.3, bit.r);
            pen::colour(cr, p[bit.colour]);
            cairo_fill(cr);
        }
    });
}

}  // namespace artgen
