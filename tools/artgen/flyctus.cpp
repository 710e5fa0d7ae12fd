/*
 * Draws a small cactus and its balloon with cairo in four variants: hanging from the balloon,
 * falling, standing, and the balloon on its own. The three cactus variants share one body and
 * differ in a Pose, which sets the arms and the face, and in the run of the string. Painting goes
 * back to front: the string first, then the balloon or cactus over its ends, with the bow last on
 * top of the knot. Positions are fixed frame coordinates with y growing downwards.
 */
#include "flyctus.hpp"

#include <cmath>
#include <vector>

#include "pen.hpp"
#include "thorns.hpp"

namespace artgen {

namespace {

constexpr double kLine = 2.4;
constexpr double kMiddle = 32;
constexpr double kFoot = 240;  // the cactus's lowest painted row ends here
constexpr double kTrunkWidth = 26;
constexpr double kArmWidth = 10;
constexpr double kTrunkTop = 189;  // the top of the trunk's centre line; its cap is above
// One pixel above the trunk's rounded cap: 189 - 13 - 1 = 175. The strings tied to the cactus end
// here and bow() is centred here, so moving it moves both together.
constexpr Point kTie{kMiddle, kTrunkTop - kTrunkWidth / 2 - 1};

enum class Mood { kAngry, kPanic, kGrumpy };
// Each arm lists its points from shoulder to tip; arm() takes the last one as the tip, so the
// order matters.
struct Pose {
    std::vector<Point> arms[2];
    Mood mood;
};

// ---- the balloon ----

void balloon(cairo_t* cr, Point c, double rx, double ry, const Palette& p) {
    // The knot first so the balloon's outline runs over its top.
    cairo_move_to(cr, c.x, c.y + ry - 1);
    // The knot's wide end lies 4.5 below the balloon. A string that starts just above it, as at y
    // 55 under a balloon with c.y 30 and ry 22 (knot end at 56.5), has its end covered.
    cairo_line_to(cr, c.x + 3.5, c.y + ry + 4.5);
    cairo_line_to(cr, c.x - 3.5, c.y + ry + 4.5);
    cairo_close_path(cr);
    pen::fill_outlined(cr, p["balloon_shade"], p["outline"], 1.6);
    // Egg-shaped: fuller at the top, drawn in to the knot.
    pen::smooth_closed(cr, {{c.x, c.y - ry},
                            {c.x + rx * 0.78, c.y - ry * 0.62},
                            {c.x + rx, c.y + ry * 0.05},
                            {c.x + rx * 0.62, c.y + ry * 0.7},
                            {c.x, c.y + ry},
                            {c.x - rx * 0.62, c.y + ry * 0.7},
                            {c.x - rx, c.y + ry * 0.05},
                            {c.x - rx * 0.78, c.y - ry * 0.62}});
    pen::fill_detailed(cr, p["balloon"], p["outline"], kLine, [&] {
        // The shade ellipse reaches 1.4 rx to the right, past the outline. The body colour painted
        // over it next stops at 0.77 rx, which leaves a shaded crescent at the lower right.
        pen::ellipse(cr, c + Point{rx * 0.45, ry * 0.4}, rx * 0.95, ry * 0.9);
        pen::colour(cr, p["balloon_shade"]);
        cairo_fill(cr);
        pen::ellipse(cr, c + Point{-rx * 0.05, -ry * 0.05}, rx * 0.82, ry * 0.85);
        pen::colour(cr, p["balloon"]);
        cairo_fill(cr);
        pen::ellipse(cr, c + Point{-rx * 0.4, -ry * 0.45}, rx * 0.22, ry * 0.3, 0.5);
        pen::colour(cr, p["balloon_light"]);
        cairo_fill(cr);
        pen::ellipse(cr, c + Point{-rx * 0.45, -ry * 0.52}, rx * 0.08, ry * 0.12, 0.5);
        pen::colour(cr, p["puff"]);
        cairo_fill(cr);
    });
}

void string(cairo_t* cr, const std::vector<Point>& path, const Palette& p) {
    pen::smooth_open(cr, path);
    pen::stroke(cr, p["outline"], 1.4);
}

// ---- the cactus ----

void needles_along(cairo_t* cr, Point from, Point to, Point out, int count, const Palette& p) {
    for (int i = 0; i < count; ++i) {
        // The half step centres each needle in its share of the line: a count of 4 gives 1/8, 3/8,
        // 5/8 and 7/8, so none sits on an end point.
        const Point at = from + (to - from) * ((i + 0.5) / count);
        needle(cr, at, out, 5.5, p["thorn_spine"], p["outline"]);
    }
}

void trunk(cairo_t* cr, const Palette& p) {
    // Leaves room below the centre line for the round cap and its outline: 240 - 13 - 2.4 = 224.6.
    const double bottom = kFoot - kTrunkWidth / 2 - kLine;
    const double side = kTrunkWidth / 2 + kLine / 2 - 0.5;
    // Needles go down before the trunk so that its body covers their roots. The factor 0.9 brings
    // (1, -0.5), about 1.118 long, to roughly unit length.
    needles_along(cr, {kMiddle - side, kTrunkTop}, {kMiddle - side, bottom}, Point{-1, -0.5} * 0.9, 4, p);
    needles_along(cr, {kMiddle + side, kTrunkTop}, {kMiddle + side, bottom}, Point{1, -0.5} * 0.9, 4, p);
    // Angles in radians, negative being upwards: the middle needle stands straight up and the
    // others lean about 36 degrees to either side.
    for (const double a : {-2.2, -1.57, -0.94}) {
        const Point d{std::cos(a), std::sin(a)};
        needle(cr, Point{kMiddle, kTrunkTop} + d * side, d, 6, p["thorn_spine"], p["outline"]);
    }
    pen::limb(cr, {kMiddle, bottom}, {kMiddle, kTrunkTop}, kTrunkWidth, p["thorn"], p["outline"], kLine);
    // Ribs, the lit one on the left.
    cairo_move_to(cr, kMiddle - 6.5, kTrunkTop + 4);
    cairo_line_to(cr, kMiddle - 6.5, bottom + 6);
    pen::stroke(cr, p["thorn_light"], 2.4);
    for (const double x : {1.0, 7.5}) {
        cairo_move_to(cr, kMiddle + x, kTrunkTop + 9);
        cairo_line_to(cr, kMiddle + x, bottom + 7);
    }
    pen::stroke(cr, p["thorn_shade"], 1.6);
}

void arm(cairo_t* cr, const std::vector<Point>& spine, const Palette& p) {
    // Needs at least two points, and the last two must differ, since their distance is the divisor
    // below. For the standing pose's left arm, (16, 212) to (15, 222) gives d = (-1, 10), so its
    // needles fan out downwards.
    const Point tip = spine.back(), before = spine[spine.size() - 2];
    const Point d = tip - before;
    const Point out = d * (1 / std::hypot(d.x, d.y));
    for (const double turn : {-0.7, 0.0, 0.7})
        needle(cr, tip + out.rotated(turn) * (kArmWidth / 2), out.rotated(turn), 5, p["thorn_spine"], p["outline"]);
    pen::limb(cr, spine, kArmWidth, p["thorn"], p["outline"], kLine);
}

// The pupil has half the eye's radii and is shifted by look in pixels. Nothing clips it here, so
// look has to stay within about half of each radius: the panic look of -2 with ry 5.2 puts the
// pupil's top at 4.6, still inside.
void eye(cairo_t* cr, Point at, double rx, double ry, Point look, const Palette& p) {
    pen::ellipse(cr, at, rx, ry);
    pen::fill_outlined(cr, p["cream"], p["outline"], 1.3);
    pen::ellipse(cr, at + look, rx * 0.5, ry * 0.5);
    pen::colour(cr, p["eye"]);
    cairo_fill(cr);
}

void face(cairo_t* cr, Mood mood, const Palette& p) {
    const Point left{kMiddle - 5.5, 195}, right{kMiddle + 5.5, 195};
    switch (mood) {
        case Mood::kAngry:
            // Glaring at the cat ahead, brows crashing together over a snarl.
            eye(cr, left, 3.6, 4, {-1.2, 0.8}, p);
            eye(cr, right, 3.6, 4, {-1.2, 0.8}, p);
            // Inner brow ends sit 4 lower than the outer ones, which makes the frown; the panic
            // brows slope the other way.
            cairo_move_to(cr, left.x - 5, left.y - 7);
            cairo_line_to(cr, left.x + 3.5, left.y - 3);
            cairo_move_to(cr, right.x + 5, right.y - 7);
            cairo_line_to(cr, right.x - 3.5, right.y - 3);
            pen::stroke(cr, p["outline"], 2.4);
            cairo_move_to(cr, kMiddle - 6, 207);
            // Control points above the end points turn the corners of the mouth down: the curve's
            // middle rises to y 204.
            cairo_curve_to(cr, kMiddle - 3, 203, kMiddle + 3, 203, kMiddle + 6, 207);
            pen::stroke(cr, p["outline"], 2.0);
            break;
        case Mood::kPanic:
            // Eyes popping, looking up after the balloon, mouth wide open.
            eye(cr, left + Point{0, -1}, 4.4, 5.2, {0, -2}, p);
            eye(cr, right + Point{0, -1}, 4.4, 5.2, {0, -2}, p);
            cairo_move_to(cr, left.x - 4, left.y - 9);
            cairo_line_to(cr, left.x + 2, left.y - 11);
            cairo_move_to(cr, right.x + 4, right.y - 9);
            cairo_line_to(cr, right.x - 2, right.y - 11);
            pen::stroke(cr, p["outline"], 2.0);
            pen::ellipse(cr, {kMiddle, 207}, 4, 5);
            pen::fill_outlined(cr, p["eye"], p["outline"], 1.4);
            pen::ellipse(cr, {kMiddle, 209.5}, 2.4, 1.6);
            pen::colour(cr, p["nose"]);
            cairo_fill(cr);
            break;
        case Mood::kGrumpy:
            // Heavy lids, a flat scowl and a pout: not happy to be down here.
            for (const Point e : {left, right}) {
                eye(cr, e, 3.6, 3.6, {0, 1.2}, p);
                // The lid is a patch in the trunk's own colour, so the two must stay the same. It
                // is wider than the eye with its outline (4.5 against 3.6 + 0.65) and ends 0.4
                // above the eye's centre.
                cairo_rectangle(cr, e.x - 4.5, e.y - 5, 9, 4.6);
                pen::colour(cr, p["thorn"]);
                cairo_fill(cr);
                cairo_move_to(cr, e.x - 4, e.y - 0.6);
                cairo_line_to(cr, e.x + 4, e.y - 0.6);
            }
            pen::stroke(cr, p["outline"], 1.8);
            cairo_move_to(cr, kMiddle - 5.5, 206.5);
            cairo_curve_to(cr, kMiddle - 2, 204.5, kMiddle + 2, 205.5, kMiddle + 5.5, 205.5);
            pen::stroke(cr, p["outline"], 2.0);
            break;
    }
    // Cheeks flushed with temper.
    for (const double x : {-9.5, 9.5}) pen::ellipse(cr, {kMiddle + x, 202}, 2.6, 1.5);
    pen::colour(cr, p["blush"], 0.55);
    cairo_fill(cr);
}

void bow(cairo_t* cr, const Palette& p) {
    // Where the string is knotted round the cactus's head.
    for (const double side : {-1.0, 1.0}) {
        // Multiplying by side mirrors both the offset and the tilt, giving two matching loops.
        pen::ellipse(cr, kTie + Point{side * 4, -1.5}, 3.6, 2.2, side * -0.5);
        pen::fill_outlined(cr, p["balloon"], p["outline"], 1.4);
    }
    pen::ellipse(cr, kTie, 1.8, 1.8);
    pen::fill_outlined(cr, p["balloon_shade"], p["outline"], 1.2);
}

void cactus(cairo_t* cr, const Pose& pose, const Palette& p) {
    // Arms come before the trunk because their first points lie inside it, where its body hides
    // the shoulder ends.
    for (const std::vector<Point>& spine : pose.arms) arm(cr, spine, p);
    trunk(cr, p);
    face(cr, pose.mood, p);
    bow(cr, p);
}

// Arm tips set the gesture: at y 200 and 196 here, raised to 186 and 184 when falling, and hanging
// down at 222 when standing.
const Pose kHanging{{{{25, 214}, {16, 212}, {14, 200}}, {{39, 210}, {48, 208}, {50, 196}}}, Mood::kAngry};
const Pose kFalling{{{{25, 208}, {15, 200}, {12, 186}}, {{39, 206}, {49, 198}, {52, 184}}}, Mood::kPanic};
const Pose kStanding{{{{25, 208}, {16, 212}, {15, 222}}, {{39, 208}, {48, 212}, {49, 222}}}, Mood::kGrumpy};

}  // namespace

// The frame number is ignored, as in the other draw functions here, so every frame gets the same
// picture.
void draw_flyctus_hanging(cairo_t* cr, const ArtContext& art, int) {
    const Palette& p = art.palette;
    // A long string, so the cactus hangs well clear of the balloon.
    string(cr,
           {{kMiddle, 55},
            {kMiddle + 3, 68},
            {kMiddle - 2.5, 84},
            {kMiddle + 3, 100},
            {kMiddle - 2.5, 116},
            {kMiddle + 2.5, 132},
            {kMiddle - 2, 148},
            {kMiddle + 1.5, 162},
            kTie},
           p);
    balloon(cr, {kMiddle, 30}, 18, 22, p);
    cactus(cr, kHanging, p);
}

void draw_flyctus_falling(cairo_t* cr, const ArtContext& art, int) {
    const Palette& p = art.palette;
    // The cut end of the string whips up behind it.
    string(cr, {kTie, {kMiddle - 3, 168}, {kMiddle + 1, 160}, {kMiddle - 2, 153}}, p);
    cactus(cr, kFalling, p);
}

void draw_flyctus_standing(cairo_t* cr, const ArtContext& art, int) {
    const Palette& p = art.palette;
    // The slack string rises only 7 above the tie and flops over to the right.
    string(cr, {kTie, {kMiddle + 4, 170}, {kMiddle + 9, 168}, {kMiddle + 12, 171}}, p);
    cactus(cr, kStanding, p);
}

void draw_lost_balloon(cairo_t* cr, const ArtContext& art, int) {
    const Palette& p = art.palette;
    // Centred on x 24 instead of kMiddle, so string and balloon must be moved together. The string
    // starts at y 51, just inside the knot, which ends at 26 + 21 + 4.5 = 51.5.
    string(cr, {{24, 51}, {27, 58}, {22, 65}, {25, 71}, {22, 76}}, p);
    balloon(cr, {24, 26}, 17, 21, p);
}

}  // namespace artgen
