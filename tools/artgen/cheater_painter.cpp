/*
 * Builds the whole vulture from overlapping parts, painted back to front: wings, tail, feet, body,
 * far glove, head, near glove and mood effects. There is no depth other than this order, and many
 * parts rely on a later one to hide their roots. paint_cheater shifts the drawing once by the
 * hover and the bob, so every helper works in the unshifted layout coordinates that the poses use.
 * The head and mood come from cheater_head; the other parts are painted here.
 */
#include "cheater_painter.hpp"

#include <cmath>
#include <vector>

#include "cheater_head.hpp"
#include "pen.hpp"

namespace artgen {

namespace {

constexpr double kLine = kCheaterLine;
constexpr Point kBody{52, 68};
constexpr double kBodyRx = 19;
constexpr double kBodyRy = 21;
constexpr Point kShoulder{58, 55};
constexpr Point kNearArm{44, 63};
constexpr Point kFarArm{38, 60};
// The parts above are laid out round the body; the bird hovers this much higher, so its
// dangling feet stay clear of the cat running underneath.
constexpr double kHover = -4;

// The vector must not have zero length, as that would divide by zero; a pose therefore has to keep
// each glove's centre away from its arm's root.
Point unit(Point d) { return d * (1 / std::hypot(d.x, d.y)); }

void wing(cairo_t* cr, Point root, double angle, const Colour& fill, const Colour& light, const Palette& p) {
    // A broad arm of feathers ending in the spread finger feathers of a soaring bird, their
    // roots lit along the wing's leading edge.
    const Point dir{std::cos(angle), std::sin(angle)};
    const Point wrist = root + dir * 14;
    for (int i = 0; i < 5; ++i) {
        // The five feathers fan from 0.7 to -0.62 radians around the arm's direction, shortening
        // from 18 to 12 towards the leading edge. The arm is painted after them and covers where
        // they meet at the wrist.
        const Point d = dir.rotated(0.7 - i * 0.33);
        pen::limb(cr, wrist, wrist + d * (18 - i * 1.5), 5.5, fill, p["outline"], kLine);
    }
    pen::limb(cr, root, wrist, 16, fill, p["outline"], kLine);
    // A quarter turn towards the leading edge, which is the upper side when the wing points
    // straight back.
    const Point edge = dir.rotated(-1.57);
    for (int i = 0; i < 3; ++i) {
        const Point at = root + dir * (4 + i * 4.5) + edge * 3.5;
        cairo_move_to(cr, at.x - dir.x * 2.5 + edge.x * 2, at.y - dir.y * 2.5 + edge.y * 2);
        cairo_line_to(cr, at.x + dir.x * 2.5 - edge.x * 2, at.y + dir.y * 2.5 - edge.y * 2);
    }
    pen::stroke(cr, light, 2.0);
}

void tail(cairo_t* cr, const Palette& p) {
    for (const double a : {0.35, 0.7, 1.05}) {
        const Point d{std::cos(a), std::sin(a)};
        // The shared root at (64, 80) lies inside the body's ellipse, so the body painted later
        // hides it; the same holds for the tops of the legs.
        pen::limb(cr, Point{64, 80}, Point{64, 80} + d * 17, 7, p["vulture_shade"], p["outline"], kLine);
    }
}

void feet(cairo_t* cr, const Palette& p) {
    for (const Point hip : {Point{46, 85}, Point{56, 86}}) {
        const Point ankle = hip + Point{-1, 9};
        cairo_move_to(cr, hip.x, hip.y);
        cairo_line_to(cr, ankle.x, ankle.y);
        for (const double dx : {-4.0, 0.0, 3.5}) {
            cairo_move_to(cr, ankle.x, ankle.y);
            cairo_line_to(cr, ankle.x + dx, ankle.y + 4);
        }
        // The same lines are traced twice, wide and dark, then narrow and coloured, which leaves
        // an outline of (4.2 - 1.8) / 2 = 1.2 on either side.
        pen::stroke(cr, p["outline"], 4.2);
        cairo_move_to(cr, hip.x, hip.y);
        cairo_line_to(cr, ankle.x, ankle.y);
        for (const double dx : {-4.0, 0.0, 3.5}) {
            cairo_move_to(cr, ankle.x, ankle.y);
            cairo_line_to(cr, ankle.x + dx, ankle.y + 4);
        }
        pen::stroke(cr, p["beak"], 1.8);
    }
}

void body(cairo_t* cr, const Palette& p) {
    pen::ellipse(cr, kBody, kBodyRx, kBodyRy);
    pen::fill_detailed(cr, p["vulture"], p["outline"], kLine, [&] {
        pen::ellipse(cr, kBody + Point{7, 8}, kBodyRx, kBodyRy);
        pen::colour(cr, p["vulture_shade"]);
        cairo_fill(cr);
        pen::ellipse(cr, kBody + Point{-1, -1}, kBodyRx * 0.86, kBodyRy * 0.86);
        pen::colour(cr, p["vulture"]);
        cairo_fill(cr);
        // Rows of scalloped feathers down the chest.
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 3; ++i) {
                // Each row sits 9 lower and 2 further right than the one above, so the scallops do
                // not line up in straight columns.
                const Point at = kBody + Point{-9 + i * 8.0 + row * 2, -4 + row * 9.0};
                cairo_move_to(cr, at.x - 3.5, at.y);
                cairo_curve_to(cr, at.x - 2, at.y + 3, at.x + 2, at.y + 3, at.x + 3.5, at.y);
            }
        pen::stroke(cr, p["vulture_light"], 1.6);
    });
    // The ruff of pale feathers round the bare neck.
    pen::cloud(cr, {{{33, 52}, 5.5}, {{39, 48.5}, 6.5}, {{46, 49}, 6}, {{50, 53}, 5}, {{44, 55}, 5.5}, {{36, 56}, 5}},
               p["cream"], p["outline"], kLine);
}

void glove(cairo_t* cr, Point shoulder, Point at, double r, bool near, const Palette& p) {
    const Colour fill = near ? p["glove"] : p["glove_shade"];
    pen::limb(cr, shoulder, at, 6.5, near ? p["vulture"] : p["vulture_shade"], p["outline"], kLine);
    // Cuff and thumb are placed from this direction, glove to shoulder, so they turn with the arm.
    // In the resting guard the shoulder (44, 63) and glove (30, 70) give about (0.89, -0.45),
    // which puts the cuff of a 7.5 glove near (36.4, 66.8).
    const Point back = unit(shoulder - at);
    const Point cuff = at + back * (r * 0.95);
    pen::limb(cr, cuff - back.rotated(1.57) * (r * 0.55), cuff + back.rotated(1.57) * (r * 0.55), 4.5, p["cream"],
              p["outline"], 1.8);
    pen::ellipse(cr, at, r, r * 0.92);
    pen::fill_detailed(cr, fill, p["outline"], kLine, [&] {
        pen::ellipse(cr, at + Point{r * 0.35, r * 0.4}, r, r);
        pen::colour(cr, fill.mix(p["outline"], 0.25));
        cairo_fill(cr);
        pen::ellipse(cr, at + Point{-r * 0.35, -r * 0.4}, r * 0.32, r * 0.2, -0.6);
        pen::colour(cr, p["glove_light"]);
        cairo_fill(cr);
    });
    // The thumb, on the side facing up.
    const Point thumb = at + back.rotated(near ? -1.9 : 1.9) * (r * 0.8);
    pen::ellipse(cr, thumb, r * 0.38, r * 0.3);
    pen::fill_outlined(cr, fill, p["outline"], 1.8);
}

void swing_streaks(cairo_t* cr, const CheaterPose& pose, const Palette& p) {
    // Motion lines trailing the punching glove, back along its arm.
    const Point back = unit(kNearArm - pose.near_glove);
    const Point side = back.rotated(1.57);
    for (const double k : {-1.0, 0.0, 1.0}) {
        // Each streak starts 4 beyond the glove's radius, and the side offset scales with that
        // radius, so the streaks spread as the glove swells. The middle one is 9 long and the
        // outer two 6.
        const Point from = pose.near_glove + back * (pose.glove + 4) + side * (k * pose.glove * 0.7);
        const Point to = from + back * (9 - std::abs(k) * 3);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
    }
    pen::stroke(cr, p["puff"], 2.2);
}

}  // namespace

void paint_cheater(cairo_t* cr, const CheaterPose& pose, const Palette& p) {
    cairo_save(cr);
    cairo_translate(cr, 0, kHover + pose.bob);
    // The far wing comes first, shifted, raised by a further 0.4 radians and one shade darker, so
    // it shows behind the near wing as a separate shape.
    wing(cr, kShoulder + Point{-5, -3}, pose.wing - 0.4, p["vulture_shade"], p["vulture"], p);
    wing(cr, kShoulder, pose.wing, p["vulture"], p["vulture_light"], p);
    tail(cr, p);
    feet(cr, p);
    body(cr, p);
    // Painted before the head, so the head covers this glove where they overlap; its radius stays
    // 6.5 whatever the pose's glove size, which applies to the near one.
    glove(cr, kFarArm, pose.far_glove, 6.5, false, p);
    paint_cheater_head(cr, pose, p);
    if (pose.swinging) swing_streaks(cr, pose, p);
    // Comes after the head and the streaks, so a glove wound up or swinging passes in front of
    // both.
    glove(cr, kNearArm, pose.near_glove, pose.glove, true, p);
    paint_cheater_mood(cr, pose, p);
    cairo_restore(cr);
}

}  // namespace artgen
