#include "cat_painter.hpp"

#include <cmath>
#include <vector>

#include "pen.hpp"

namespace artgen {

namespace {

// Head outline around its centre: round skull, full cheeks, a soft tuft at the back of the jaw.
const std::vector<Point> kHeadShape = {
    {1, -21.5}, {15, -18},   {24, -8},   {26.5, 3},   {22, 13},   {11, 19.5},   {-3, 20.5},
    {-15, 17},  {-22, 13.5}, {-24.5, 8}, {-25.5, -3}, {-20, -14}, {-11, -19.5},
};

constexpr double kTorsoRx = 28;
constexpr double kTorsoRy = 19;
constexpr double kLegWidth = 11;

}  // namespace

void CatPainter::plain(const CatPose& pose) const {
    tail(pose);
    legs(pose);
    torso(pose);
    head(pose.head);
}

Point CatPainter::rump(const CatPose& pose) const { return pose.body + Point{-23, -4}.rotated(pose.tilt); }

void CatPainter::tail(const CatPose& pose) const {
    // A thick tail that curls up behind; the swing turns it around its root.
    static const Point kSpine[] = {{4, 2}, {-6, -2}, {-13, -11}, {-15, -23}, {-10, -32}};
    std::vector<Point> spine;
    for (const Point& p : kSpine) spine.push_back(rump(pose) + p.rotated(pose.tail + pose.tilt));
    pen::limb(cr_, spine, 9.5, coat_.body, coat_.line, kLine);
    // Darker tip.
    const std::vector<Point> tip{spine[3] + (spine[4] - spine[3]) * 0.35, spine[4]};
    pen::limb(cr_, tip, 9.5 - kLine, coat_.body_stripe, coat_.body_stripe, 0.0);
}

void CatPainter::legs(const CatPose& pose) const {
    for (std::size_t i = 0; i < pose.legs.size(); ++i) {
        const CatPose::Leg& leg = pose.legs[i];
        const bool far = i == CatPose::kFarBack || i == CatPose::kFarFront;
        // The leg ends inside the paw so its round end never pokes out below the paw.
        const Point ankle = leg.paw - Point{0, kLegWidth / 2 + kLine - kPawRadius - kLine / 2};
        pen::limb(cr_, leg.hip, ankle, kLegWidth, far ? coat_.body_shade : coat_.body, coat_.line, kLine);
        pen::ellipse(cr_, leg.paw + Point{1.5, 0}, kPawRadius + 1.2, kPawRadius);
        pen::fill_outlined(cr_, far ? coat_.paw_shade : coat_.paw, coat_.line, kLine);
    }
}

void CatPainter::torso_path(const CatPose& pose) const { pen::ellipse(cr_, pose.body, kTorsoRx, kTorsoRy, pose.tilt); }

void CatPainter::torso(const CatPose& pose) const {
    torso_path(pose);
    pen::colour(cr_, coat_.body);
    cairo_fill_preserve(cr_);
    cairo_save(cr_);
    cairo_clip(cr_);
    const auto at = [&](double x, double y) { return pose.body + Point{x, y}.rotated(pose.tilt); };
    pen::ellipse(cr_, at(6, 15), 21, 9, pose.tilt);
    pen::ellipse(cr_, at(21, 3), 10, 15, pose.tilt);
    pen::colour(cr_, coat_.belly);
    cairo_fill(cr_);
    for (const double x : {-15.0, -6.0, 3.0}) {
        cairo_move_to(cr_, at(x, -20).x, at(x, -20).y);
        cairo_line_to(cr_, at(x - 2, -11).x, at(x - 2, -11).y);
    }
    pen::stroke(cr_, coat_.body_stripe, 3.6);
    cairo_restore(cr_);
    torso_path(pose);
    pen::stroke(cr_, coat_.line, kLine);
}

void CatPainter::head_path(Point centre, double grow) const {
    std::vector<Point> shape;
    const double k = 1.0 + grow / 22.0;
    for (const Point& p : kHeadShape) shape.push_back(centre + p * k);
    pen::smooth_closed(cr_, shape);
}

void CatPainter::head(Point c) const {
    head_path(c);
    pen::colour(cr_, coat_.fur);
    cairo_fill_preserve(cr_);
    cairo_save(cr_);
    cairo_clip(cr_);
    // Forehead stripes, fanning back over the skull.
    static const Point kStripes[][2] = {{{-2, -23}, {-1, -14}}, {{-9, -21}, {-7, -13}}, {{5, -22}, {4, -15}}};
    for (const auto& s : kStripes) {
        cairo_move_to(cr_, c.x + s[0].x, c.y + s[0].y);
        cairo_line_to(cr_, c.x + s[1].x, c.y + s[1].y);
    }
    // Cheek stripes at the back of the face.
    cairo_move_to(cr_, c.x - 27, c.y + 2);
    cairo_line_to(cr_, c.x - 18, c.y + 3);
    cairo_move_to(cr_, c.x - 26, c.y + 8);
    cairo_line_to(cr_, c.x - 18, c.y + 8);
    pen::stroke(cr_, coat_.stripe, 3.4);
    muzzle(c);
    cairo_restore(cr_);
    head_path(c);
    pen::stroke(cr_, coat_.line, kLine);
    features(c);
}

void CatPainter::muzzle(Point c) const {
    // Blush under the eye.
    pen::ellipse(cr_, c + Point{1, 9}, 4.5, 2.6);
    pen::colour(cr_, coat_.blush, 0.45);
    cairo_fill(cr_);
    // White muzzle: two whisker pads and a chin.
    pen::ellipse(cr_, c + Point{11, 10.5}, 7.5, 6.5);
    pen::ellipse(cr_, c + Point{20.5, 10}, 7.2, 6.5);
    pen::ellipse(cr_, c + Point{15, 15}, 6, 5);
    pen::colour(cr_, coat_.cream);
    cairo_fill(cr_);
}

void CatPainter::features(Point c) const {
    // Eyes: big and dark with a bright catch-light, so they read at a glance.
    for (const CatEye& e : kCatEyes) {
        pen::ellipse(cr_, c + e.at, e.rx, e.ry);
        pen::colour(cr_, coat_.eye);
        cairo_fill(cr_);
        pen::ellipse(cr_, c + e.at + Point{-e.rx * 0.25, -e.ry * 0.38}, e.rx * 0.42, e.rx * 0.42);
        pen::colour(cr_, coat_.cream);
        cairo_fill(cr_);
    }
    // Nose, mouth and whiskers.
    cairo_move_to(cr_, c.x + 13.2, c.y + 4.2);
    cairo_line_to(cr_, c.x + 19.4, c.y + 4.2);
    cairo_line_to(cr_, c.x + 16.3, c.y + 8);
    cairo_close_path(cr_);
    pen::colour(cr_, coat_.nose);
    cairo_fill_preserve(cr_);
    pen::stroke(cr_, coat_.line, 1.4);
    cairo_move_to(cr_, c.x + 16.3, c.y + 8);
    cairo_line_to(cr_, c.x + 16.3, c.y + 10.5);
    cairo_move_to(cr_, c.x + 12.3, c.y + 11);
    cairo_curve_to(cr_, c.x + 13.5, c.y + 13, c.x + 16, c.y + 12.5, c.x + 16.3, c.y + 10.5);
    cairo_curve_to(cr_, c.x + 16.6, c.y + 12.5, c.x + 19.1, c.y + 13, c.x + 20.3, c.y + 11);
    pen::stroke(cr_, coat_.line, 1.4);
    cairo_move_to(cr_, c.x + 26, c.y + 8);
    cairo_line_to(cr_, c.x + 36, c.y + 5.5);
    cairo_move_to(cr_, c.x + 26, c.y + 11.5);
    cairo_line_to(cr_, c.x + 35.5, c.y + 13);
    pen::stroke(cr_, coat_.line, 1.3);
}

void CatPainter::ear(Point c, bool near) const {
    // Each ear is a rounded triangle whose base dives into the head, so the base edge is
    // never outlined and the ear looks attached wherever it is drawn over the head.
    const Point base_a = c + (near ? Point{1, -17} : Point{-20, -8});
    const Point tip = c + (near ? Point{13, -36} : Point{-19, -34});
    const Point base_b = c + (near ? Point{19, -11} : Point{-5, -17});
    const Point dip = c + (near ? Point{10, -11} : Point{-12, -6});
    const auto sides = [&] {
        cairo_move_to(cr_, base_a.x, base_a.y);
        cairo_curve_to(cr_, base_a.x, base_a.y - 8, tip.x - 3, tip.y + 4, tip.x, tip.y);
        cairo_curve_to(cr_, tip.x + 3, tip.y + 4, base_b.x, base_b.y - 8, base_b.x, base_b.y);
    };
    sides();
    cairo_line_to(cr_, dip.x, dip.y);
    cairo_close_path(cr_);
    pen::colour(cr_, coat_.ear);
    cairo_fill(cr_);
    sides();
    pen::stroke(cr_, coat_.line, kLine);
    // Pink inside.
    const Point ia = base_a + (tip - base_a) * 0.25 + (base_b - base_a) * 0.2;
    const Point ib = base_b + (tip - base_b) * 0.25 + (base_a - base_b) * 0.2;
    const Point it = tip + (base_a + base_b - tip * 2) * 0.18;
    cairo_move_to(cr_, ia.x, ia.y);
    cairo_curve_to(cr_, ia.x, ia.y - 5, it.x - 1.5, it.y + 3, it.x, it.y);
    cairo_curve_to(cr_, it.x + 1.5, it.y + 3, ib.x, ib.y - 5, ib.x, ib.y);
    cairo_close_path(cr_);
    pen::colour(cr_, coat_.ear_inner);
    cairo_fill(cr_);
}

void CatPainter::ears(Point c) const {
    ear(c, false);
    ear(c, true);
}

}  // namespace artgen
