/*
 * Draws the fat cat standing, walking and jumping. Each public call builds a FatPose and hands it
 * to draw_fat, which paints it from back to front. The head's place comes from the ordinary cat's
 * pose functions and CatPainter paints the head and ears, while the round body, paws and tail are
 * shaped here from their own coordinates.
 */
#include "fat_cat.hpp"

#include <array>
#include <cmath>
#include <numbers>

#include "cat_painter.hpp"
#include "pen.hpp"

namespace artgen {

namespace {

struct FatPose {
    Point head;
    Point body;
    double tilt;
    std::array<Point, 4> paws;  // CatPose leg order: far back, far front, near back, near front
    // Turns the tail about its root; the body's tilt does not carry it along.
    double tail;
};

constexpr double kRx = 39;
constexpr double kRy = 31;
constexpr Point kBody{63, 84};
// Same order as FatPose::paws. The near pair stands 11 pixels right of the far pair, so both pairs
// show.
constexpr Point kPaws[4] = {{34, kPawY}, {82, kPawY}, {45, kPawY}, {93, kPawY}};

FatPose fat_idle() {
    const CatPose plain = idle_pose();
    return {plain.head, kBody, 0.0, {kPaws[0], kPaws[1], kPaws[2], kPaws[3]}, 0.0};
}

FatPose fat_walk(int frame) {
    // A waddle: the body rocks side to side while diagonal paws take short steps.
    const double t = 2 * std::numbers::pi * frame / kWalkFrames;
    const CatPose plain = walk_pose(frame);
    // The body rises and falls by as much as the ordinary cat's head differs from its idle height,
    // which keeps the head seated on it.
    FatPose pose{
        plain.head, kBody + Point{0, plain.head.y - idle_pose().head.y}, 0.06 * std::sin(t), {}, 0.25 * std::sin(t)};
    // Far back and near front step together; the other two are half a cycle behind.
    constexpr double kPhase[4] = {0, std::numbers::pi, std::numbers::pi, 0};
    for (std::size_t i = 0; i < 4; ++i) {
        const double u = t + kPhase[i];
        // The max holds a paw on its ground row for the half cycle where the sine is negative. At
        // u = pi/2 it is lifted the full 4.5 pixels.
        pose.paws[i] = kPaws[i] + Point{3.5 * std::cos(u), -4.5 * std::max(0.0, std::sin(u))};
    }
    return pose;
}

FatPose fat_jump() {
    const CatPose plain = jump_pose();
    return {plain.head,
            kBody + Point{0, -4},
            -0.08,
            {Point{28, 104}, Point{90, 100}, Point{36, 110}, Point{100, 104}},
            0.35};
}

void tail(cairo_t* cr, const FatPose& pose, const CatCoat& coat) {
    // The root lies 4 pixels inside the body's left edge, so the torso, painted later, hides the
    // joint.
    const Point root = pose.body + Point{-kRx + 4, 4};
    const auto at = [&](Point p) { return root + p.rotated(pose.tail); };
    pen::limb(cr, {at({4, 0}), at({-8, -3}), at({-14, -13}), at({-10, -22})}, 10.0, coat.body, coat.line,
              CatPainter::kLine);
    // Narrower than the tail by one line width, so the striped tip leaves the outline showing.
    pen::limb(cr, {at({-13.2, -17}), at({-10, -22})}, 10.0 - CatPainter::kLine, coat.body_stripe, coat.body_stripe,
              0.0);
}

void paw(cairo_t* cr, Point at, bool far, const CatCoat& coat) {
    pen::ellipse(cr, at, 8, kPawRadius);
    pen::fill_outlined(cr, far ? coat.paw_shade : coat.paw, coat.line, CatPainter::kLine);
}

void torso(cairo_t* cr, const FatPose& pose, const CatCoat& coat) {
    pen::ellipse(cr, pose.body, kRx, kRy, pose.tilt);
    pen::colour(cr, coat.body);
    // The path is kept because the clip below uses the same ellipse, and cairo_clip then clears
    // it.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    const auto at = [&](Point p) { return pose.body + p.rotated(pose.tilt); };
    pen::ellipse(cr, at({8, 14}), 27, 19, pose.tilt);
    pen::colour(cr, coat.belly);
    cairo_fill(cr);
    // Stripes stretched round the back.
    for (const double x : {-28.0, -18.0, -8.0}) {
        // Stripes start outside the body, at -34 against a radius of 31, so the clip ends them
        // exactly on its edge.
        const Point a = at({x, -34});
        const Point b = at({x - 5, -18});
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, a.x - 1, a.y + 6, b.x + 1, b.y - 4, b.x, b.y);
    }
    for (const double y : {-6.0, 4.0}) {
        cairo_move_to(cr, at({-42, y}).x, at({-42, y}).y);
        cairo_line_to(cr, at({-30, y + 2}).x, at({-30, y + 2}).y);
    }
    pen::stroke(cr, coat.body_stripe, 3.8);
    cairo_restore(cr);
    // Outlined after the restore, as the clip would cut away the outer half of the line.
    pen::ellipse(cr, pose.body, kRx, kRy, pose.tilt);
    pen::stroke(cr, coat.line, CatPainter::kLine);
}

void draw_fat(cairo_t* cr, const ArtContext& art, const FatPose& pose) {
    const CatCoat coat = CatCoat::ginger(art.palette);
    const CatPainter cat(cr, coat);
    // The order gives the depth: tail and far paws go behind the torso, near paws and head in
    // front.
    tail(cr, pose, coat);
    paw(cr, pose.paws[CatPose::kFarBack], true, coat);
    paw(cr, pose.paws[CatPose::kFarFront], true, coat);
    torso(cr, pose, coat);
    paw(cr, pose.paws[CatPose::kNearBack], false, coat);
    paw(cr, pose.paws[CatPose::kNearFront], false, coat);
    cat.head(pose.head);
    cat.ears(pose.head);
}

}  // namespace

void draw_fat_idle(cairo_t* cr, const ArtContext& art, int) { draw_fat(cr, art, fat_idle()); }
void draw_fat_walk(cairo_t* cr, const ArtContext& art, int frame) { draw_fat(cr, art, fat_walk(frame)); }
void draw_fat_jump(cairo_t* cr, const ArtContext& art, int) { draw_fat(cr, art, fat_jump()); }

}  // namespace artgen
