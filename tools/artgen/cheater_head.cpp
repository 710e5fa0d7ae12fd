/*
 * Paints the vulture's head and the effects around it, both steered by the pose's face. The face
 * picks the skin colour, an open or closed beak, the eye and any extras, while the beat moves or
 * swells the tear, steam or sweat. The head is laid out upright at its plain size, then turned and
 * enlarged about the neck as a whole. The mood effects are painted outside that transform, so they
 * neither tilt nor grow with the head. Both painters expect the caller to have applied the hover
 * and bob already.
 */
#include "cheater_head.hpp"

#include "pen.hpp"

namespace artgen {

namespace {

using Face = CheaterPose::Face;

constexpr double kLine = kCheaterLine;
constexpr Point kNeck{41, 49};  // the head turns about this point
constexpr Point kHead{33, 38};
constexpr double kHeadRadius = 10.5;
// Scales distances from the neck as well as sizes: the head centre, 8 left of and 11 above the
// neck, lands 9.6 left and 13.2 above, near (31.4, 35.8), and the radius of 10.5 becomes 12.6.
constexpr double kHeadScale = 1.2;
constexpr Point kEye{31, 35.5};

// The lower half goes down first, so the upper bill's fill and outline cover its top edge whether
// the beak is open or closed.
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
    // Must be the same choice as in paint_cheater_head: the lid is a patch of this colour laid
    // over the eye and would show as a box on any other skin.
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
            // The patch starts above the eye's outline and ends at kEye.y - 0.6 + lid, exactly
            // where the lid line is stroked next. The eye spans 3.8 either side of its centre, so
            // smug leaves it open from -0.4 down and focused only from 0.8 down. The pupil has to
            // be painted before this, or it would lie on top of the lid.
            cairo_rectangle(cr, kEye.x - 4.5, kEye.y - 5, 9, 4.4 + lid);
            pen::colour(cr, skin);
            cairo_fill(cr);
            cairo_move_to(cr, kEye.x - 4, kEye.y - 0.6 + lid);
            cairo_line_to(cr, kEye.x + 4, kEye.y - 0.6 + lid);
            pen::stroke(cr, p["outline"], 1.6);
            // Only the end towards the beak moves: at 7.5 above the eye centre it is higher than
            // the back end at 6, a raised brow, and at 4.5 it is lower, a frown.
            cairo_move_to(cr, kEye.x - 5, kEye.y - (face == Face::kSmug ? 7.5 : 4.5));
            cairo_line_to(cr, kEye.x + 5, kEye.y - 6);
            pen::stroke(cr, p["outline"], 2.0);
            break;
        }
        case Face::kLaugh:
            // Squeezed shut, a little back from the bill so it reads.
            cairo_move_to(cr, kEye.x - 2.5, kEye.y + 1.5);
            cairo_curve_to(cr, kEye.x - 0.5, kEye.y - 4, kEye.x + 3.5, kEye.y - 4, kEye.x + 5.5, kEye.y + 1.5);
            pen::stroke(cr, p["outline"], 2.6);
            break;
        case Face::kRage:
            pen::ellipse(cr, kEye, 3.4, 3.6);
            pen::fill_outlined(cr, p["cream"], p["outline"], 1.3);
            pen::ellipse(cr, kEye + Point{-0.8, 0.3}, 1.3, 1.4);
            pen::colour(cr, p["eye"]);
            cairo_fill(cr);
            // The steepest brow of the set, falling 5.5 towards the beak; it comes last so that it
            // lies over the eye's outline.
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

}  // namespace

void paint_cheater_head(cairo_t* cr, const CheaterPose& pose, const Palette& p) {
    // Drawn a size up about the neck: a big head reads at a glance.
    cairo_save(cr);
    // Cairo applies these to the coordinates in reverse: the neck moves to the origin, the head is
    // scaled and turned there, then the neck goes back to its place. Without the two translations
    // the head would swing about the frame's origin.
    cairo_translate(cr, kNeck.x, kNeck.y);
    cairo_rotate(cr, pose.tilt);
    cairo_scale(cr, kHeadScale, kHeadScale);
    cairo_translate(cr, -kNeck.x, -kNeck.y);
    const Colour& skin = pose.face == Face::kRage ? p["vulture_rage"] : p["vulture_head"];
    // The neck ends inside the head's outline and is painted first, so the head hides its round
    // end.
    pen::limb(cr, kNeck, kHead + Point{3, 4}, 9, skin, p["outline"], kLine);
    pen::ellipse(cr, kHead, kHeadRadius, kHeadRadius * 0.95);
    pen::fill_detailed(cr, skin, p["outline"], kLine, [&] {
        // A darker disc shifted down and right, then a smaller skin disc shifted slightly up and
        // left, leave a crescent of shade along the lower back of the head.
        pen::ellipse(cr, kHead + Point{4, 4}, kHeadRadius, kHeadRadius);
        pen::colour(cr, skin.mix(p["outline"], 0.18));
        cairo_fill(cr);
        pen::ellipse(cr, kHead + Point{-0.8, -0.8}, kHeadRadius * 0.85, kHeadRadius * 0.85);
        pen::colour(cr, skin);
        cairo_fill(cr);
    });
    // A few scruffy hairs sticking up from the bald crown.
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
        const Point tear = kEye + Point{-1, pose.beat == 0 ? 5.0 : 8.0};
        // Still inside the head's transform, so the tear follows the tilt, and its 3 unit drop
        // between beats covers 3.6 in the frame.
        pen::ellipse(cr, tear, 1.6, 2.3);
        pen::fill_outlined(cr, p["karba_wing"], p["outline"], 1.0);
    }
    cairo_restore(cr);
}

void paint_cheater_mood(cairo_t* cr, const CheaterPose& pose, const Palette& p) {
    if (pose.face == Face::kRage) {
        // Steam blowing off the top of its head.
        const double k = pose.beat == 0 ? 1.0 : 1.25;
        // Offsets and radii share the factor k, so each puff swells about its own point without
        // changing shape: on the second beat the main circle grows from 4 to 5.
        for (const Point at : {Point{29, 14}, Point{45, 17}})
            pen::cloud(cr,
                       {{at, 4 * k}, {at + Point{4 * k, -2 * k}, 3.2 * k}, {at + Point{-3.5 * k, -2.5 * k}, 2.8 * k}},
                       p["puff"], p["outline"], 1.6);
    }
    if (pose.face == Face::kSurprised) {
        const Point drop{47, pose.beat == 0 ? 30.0 : 34.0};
        // Two mirrored curves run from the point 4.5 above the drop's position to the round bottom
        // 2.4 below it.
        cairo_move_to(cr, drop.x, drop.y - 4.5);
        cairo_curve_to(cr, drop.x + 3.2, drop.y - 0.5, drop.x + 2.6, drop.y + 2.4, drop.x, drop.y + 2.4);
        cairo_curve_to(cr, drop.x - 2.6, drop.y + 2.4, drop.x - 3.2, drop.y - 0.5, drop.x, drop.y - 4.5);
        pen::fill_outlined(cr, p["karba_wing"], p["outline"], 1.2);
    }
}

}  // namespace artgen
