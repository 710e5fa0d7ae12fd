#include "cheater_painter.hpp"

#include <cmath>
#include <vector>

#include "pen.hpp"

namespace artgen {

namespace {

using Face = CheaterPose::Face;

constexpr double kLine = 2.4;
constexpr Point kBody{52, 68};
constexpr double kBodyRx = 19;
constexpr double kBodyRy = 21;
constexpr Point kShoulder{58, 55};
constexpr Point kNeck{41, 49};  // the head turns about this point
constexpr Point kHead{33, 38};
constexpr double kHeadRadius = 10.5;
constexpr double kHeadScale = 1.2;
constexpr Point kEye{31, 35.5};
constexpr Point kNearArm{44, 63};
constexpr Point kFarArm{38, 60};
// The parts above are laid out round the body; the bird hovers this much higher, so its
// dangling feet stay clear of the cat running underneath.
constexpr double kHover = -4;

Point unit(Point d) { return d * (1 / std::hypot(d.x, d.y)); }

void wing(cairo_t* cr, Point root, double angle, const Colour& fill, const Colour& light, const Palette& p) {
    // A broad arm of feathers ending in the spread finger feathers of a soaring bird, their
    // roots lit along the wing's leading edge.
    const Point dir{std::cos(angle), std::sin(angle)};
    const Point wrist = root + dir * 14;
    for (int i = 0; i < 5; ++i) {
        const Point d = dir.rotated(0.7 - i * 0.33);
        pen::limb(cr, wrist, wrist + d * (18 - i * 1.5), 5.5, fill, p["outline"], kLine);
    }
    pen::limb(cr, root, wrist, 16, fill, p["outline"], kLine);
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
                const Point at = kBody + Point{-9 + i * 8.0 + row * 2, -4 + row * 9.0};
                cairo_move_to(cr, at.x - 3.5, at.y);
                cairo_curve_to(cr, at.x - 2, at.y + 3, at.x + 2, at.y + 3, at.x + 3.5, at.y);
            }
        pen::stroke(cr, p["vulture_light"], 1.6);
    });
    // The ruff of pale feathers round the bare neck.
    pen::cloud(cr,
               {{{33, 52}, 5.5}, {{39, 48.5}, 6.5}, {{46, 49}, 6}, {{50, 53}, 5}, {{44, 55}, 5.5}, {{36, 56}, 5}},
               p["cream"], p["outline"], kLine);
}

void glove(cairo_t* cr, Point shoulder, Point at, double r, bool near, const Palette& p) {
    const Colour fill = near ? p["glove"] : p["glove_shade"];
    pen::limb(cr, shoulder, at, 6.5, near ? p["vulture"] : p["vulture_shade"], p["outline"], kLine);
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

void beak(cairo_t* cr, bool open, const Palette& p) {
    if (open) {
        // Lower mandible dropped, and the dark of the throat behind it.
        cairo_move_to(cr, 28, 40);
        cairo_line_to(cr, 15, 46);
        cairo_line_to(cr, 18, 51);
        cairo_line_to(cr, 27, 48);
        cairo_close_path(cr);
        pen::fill_outlined(cr, p["eye"], p["outline"], 1.6);
        cairo_move_to(cr, 27, 45);
        cairo_line_to(cr, 17, 51);
        cairo_line_to(cr, 26, 52);
        cairo_close_path(cr);
        pen::fill_outlined(cr, p["beak_shade"], p["outline"], 1.8);
    } else {
        cairo_move_to(cr, 26, 41);
        cairo_line_to(cr, 17, 44);
        cairo_line_to(cr, 25, 46);
        cairo_close_path(cr);
        pen::fill_outlined(cr, p["beak_shade"], p["outline"], 1.8);
    }
    // The hooked upper bill.
    cairo_move_to(cr, 28, 32.5);
    cairo_curve_to(cr, 22, 32, 14, 34, 12, 41);
    cairo_curve_to(cr, 11, 44, 12, 46.5, 14, 47);
    cairo_curve_to(cr, 15, 44, 17, 42.5, 20, 42);
    cairo_line_to(cr, 28, 41);
    cairo_close_path(cr);
    pen::fill_detailed(cr, p["beak"], p["outline"], kLine, [&] {
        pen::ellipse(cr, {13, 44}, 4, 3.5);
        pen::colour(cr, p["beak_shade"]);
        cairo_fill(cr);
    });
    // Nostril.
    pen::ellipse(cr, {22, 36.5}, 1.4, 0.9, -0.3);
    pen::colour(cr, p["outline"]);
    cairo_fill(cr);
}

void eye(cairo_t* cr, Face face, const Palette& p) {
    const Colour& skin = face == Face::kRage ? p["vulture_rage"] : p["vulture_head"];
    switch (face) {
        case Face::kSmug:
        case Face::kFocused: {
            pen::ellipse(cr, kEye, 3.4, 3.8);
            pen::fill_outlined(cr, p["cream"], p["outline"], 1.3);
            pen::ellipse(cr, kEye + Point{-1.1, 0.9}, 1.9, 2.1);
            pen::colour(cr, p["eye"]);
            cairo_fill(cr);
            // A heavy lid: half shut when smug, a slit when it takes aim.
            const double lid = face == Face::kSmug ? 0.2 : 1.4;
            cairo_rectangle(cr, kEye.x - 4.5, kEye.y - 5, 9, 4.4 + lid);
            pen::colour(cr, skin);
            cairo_fill(cr);
            cairo_move_to(cr, kEye.x - 4, kEye.y - 0.6 + lid);
            cairo_line_to(cr, kEye.x + 4, kEye.y - 0.6 + lid);
            pen::stroke(cr, p["outline"], 1.6);
            cairo_move_to(cr, kEye.x - 5, kEye.y - (face == Face::kSmug ? 7.5 : 4.5));
            cairo_line_to(cr, kEye.x + 5, kEye.y - 6);
            pen::stroke(cr, p["outline"], 2.0);
            break;
        }
        case Face::kLaugh:
            // Squeezed shut.
            cairo_move_to(cr, kEye.x - 4, kEye.y + 1.5);
            cairo_curve_to(cr, kEye.x - 2, kEye.y - 3, kEye.x + 2, kEye.y - 3, kEye.x + 4, kEye.y + 1.5);
            pen::stroke(cr, p["outline"], 2.4);
            break;
        case Face::kRage:
            pen::ellipse(cr, kEye, 3.4, 3.6);
            pen::fill_outlined(cr, p["cream"], p["outline"], 1.3);
            pen::ellipse(cr, kEye + Point{-0.8, 0.3}, 1.3, 1.4);
            pen::colour(cr, p["eye"]);
            cairo_fill(cr);
            cairo_move_to(cr, kEye.x - 5.5, kEye.y - 1.5);
            cairo_line_to(cr, kEye.x + 5, kEye.y - 7);
            pen::stroke(cr, p["outline"], 2.4);
            break;
        case Face::kSurprised:
            pen::ellipse(cr, kEye, 4.3, 4.8);
            pen::fill_outlined(cr, p["cream"], p["outline"], 1.3);
            pen::ellipse(cr, kEye + Point{0.2, -2}, 1.5, 1.7);
            pen::colour(cr, p["eye"]);
            cairo_fill(cr);
            cairo_move_to(cr, kEye.x - 5, kEye.y - 8);
            cairo_curve_to(cr, kEye.x - 2, kEye.y - 11, kEye.x + 2, kEye.y - 11, kEye.x + 5, kEye.y - 9);
            pen::stroke(cr, p["outline"], 2.0);
            break;
    }
}

void head(cairo_t* cr, const CheaterPose& pose, const Palette& p) {
    // Drawn a size up about the neck: a big head reads at a glance.
    cairo_save(cr);
    cairo_translate(cr, kNeck.x, kNeck.y);
    cairo_rotate(cr, pose.tilt);
    cairo_scale(cr, kHeadScale, kHeadScale);
    cairo_translate(cr, -kNeck.x, -kNeck.y);
    const Colour& skin = pose.face == Face::kRage ? p["vulture_rage"] : p["vulture_head"];
    pen::limb(cr, kNeck, kHead + Point{3, 4}, 9, skin, p["outline"], kLine);
    pen::ellipse(cr, kHead, kHeadRadius, kHeadRadius * 0.95);
    pen::fill_detailed(cr, skin, p["outline"], kLine, [&] {
        pen::ellipse(cr, kHead + Point{4, 4}, kHeadRadius, kHeadRadius);
        pen::colour(cr, skin.mix(p["outline"], 0.18));
        cairo_fill(cr);
        pen::ellipse(cr, kHead + Point{-0.8, -0.8}, kHeadRadius * 0.85, kHeadRadius * 0.85);
        pen::colour(cr, skin);
        cairo_fill(cr);
        // A few scruffy hairs on the bald crown.
        for (const double x : {32.0, 36.0}) {
            cairo_move_to(cr, x, 29);
            cairo_curve_to(cr, x + 1, 26, x + 3, 25, x + 4, 25.5);
        }
        pen::stroke(cr, p["outline"], 1.3);
    });
    for (const double x : {32.0, 36.0}) {
        cairo_move_to(cr, x, 29);
        cairo_curve_to(cr, x + 1, 26, x + 3, 25, x + 4, 25.5);
    }
    pen::stroke(cr, p["outline"], 1.3);
    const bool open = pose.face == Face::kLaugh || pose.face == Face::kRage || pose.face == Face::kSurprised;
    beak(cr, open, p);
    if (pose.face == Face::kSmug) {
        cairo_move_to(cr, 25, 43.5);
        cairo_curve_to(cr, 27, 44, 29, 43, 30, 41);
        pen::stroke(cr, p["outline"], 1.5);
    }
    eye(cr, pose.face, p);
    if (pose.face == Face::kLaugh) {
        // Tears of laughter.
        const Point tear = kEye + Point{-4, pose.beat == 0 ? 4.0 : 7.0};
        pen::ellipse(cr, tear, 1.6, 2.3);
        pen::fill_outlined(cr, p["karba_wing"], p["outline"], 1.0);
    }
    cairo_restore(cr);
}

void extras(cairo_t* cr, const CheaterPose& pose, const Palette& p) {
    if (pose.face == Face::kRage) {
        // Steam blowing off the top of its head.
        const double k = pose.beat == 0 ? 1.0 : 1.25;
        for (const Point at : {Point{29, 14}, Point{45, 17}})
            pen::cloud(cr, {{at, 4 * k}, {at + Point{4 * k, -2 * k}, 3.2 * k}, {at + Point{-3.5 * k, -2.5 * k}, 2.8 * k}},
                       p["puff"], p["outline"], 1.6);
    }
    if (pose.face == Face::kSurprised) {
        const Point drop{47, pose.beat == 0 ? 30.0 : 34.0};
        cairo_move_to(cr, drop.x, drop.y - 4.5);
        cairo_curve_to(cr, drop.x + 3.2, drop.y - 0.5, drop.x + 2.6, drop.y + 2.4, drop.x, drop.y + 2.4);
        cairo_curve_to(cr, drop.x - 2.6, drop.y + 2.4, drop.x - 3.2, drop.y - 0.5, drop.x, drop.y - 4.5);
        pen::fill_outlined(cr, p["karba_wing"], p["outline"], 1.2);
    }
}

void swing_streaks(cairo_t* cr, const CheaterPose& pose, const Palette& p) {
    // Motion lines trailing the punching glove, back along its arm.
    const Point back = unit(kNearArm - pose.near_glove);
    const Point side = back.rotated(1.57);
    for (const double k : {-1.0, 0.0, 1.0}) {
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
    wing(cr, kShoulder + Point{-5, -3}, pose.wing - 0.4, p["vulture_shade"], p["vulture"], p);
    wing(cr, kShoulder, pose.wing, p["vulture"], p["vulture_light"], p);
    tail(cr, p);
    feet(cr, p);
    body(cr, p);
    glove(cr, kFarArm, pose.far_glove, 6.5, false, p);
    head(cr, pose, p);
    if (pose.swinging) swing_streaks(cr, pose, p);
    glove(cr, kNearArm, pose.near_glove, pose.glove, true, p);
    extras(cr, pose, p);
    cairo_restore(cr);
}

}  // namespace artgen
