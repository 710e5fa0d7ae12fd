/*
 * Paints the suited cat in three poses through one routine, which layers CatPainter's body parts
 * with spines, ribs, a hood and a flower. The extras are placed relative to the pose's body and
 * head points, so they follow the cat from frame to frame. Later layers cover earlier ones, so the
 * order of the calls in draw_cactus decides what shows.
 */
#include "cactus_cat.hpp"

#include <cmath>
#include <numbers>

#include "cat_painter.hpp"
#include "pen.hpp"

namespace artgen {

namespace {

// Short cream spines with a dark edge, pointing away from `centre`.
void spine(cairo_t* cr, Point at, Point centre, const Palette& p) {
    // The offset is scaled to a length of 4.5 whatever its distance from the centre, so `at` must
    // differ from `centre` or the division has a zero length.
    const Point d = at - centre;
    const double len = std::hypot(d.x, d.y);
    const Point out = at + d * (4.5 / len);
    pen::limb(cr, at, out, 1.6, p["spine"], p["outline"], 0.9);
}

void torso_spines(cairo_t* cr, const CatPose& pose, const Palette& p) {
    // Spines along the upper half of the torso, where the suit faces the world.
    for (int i = 0; i < 9; ++i) {
        // With y pointing down, angles from pi to 2 pi lie above the body. Untilted, i = 0 gives
        // 189 degrees, i = 4 gives 270, straight up, and i = 8 gives 351.
        const double a = std::numbers::pi * (1.05 + 0.9 * i / 8.0) + pose.tilt;
        const Point at = pose.body + Point{28 * std::cos(a), 19 * std::sin(a)};
        spine(cr, at, pose.body, p);
    }
}

void torso_ribs(cairo_t* cr, const CatPainter& cat, const CatPose& pose, const Palette& p) {
    cairo_save(cr);
    cat.torso_path(pose);
    // Clipping keeps the ribs inside the torso and also clears the path, so the torso's outline is
    // not stroked along with them.
    cairo_clip(cr);
    for (const double x : {-18.0, -8.0, 2.0, 12.0}) {
        const Point top = pose.body + Point{x + 4, -22};
        const Point bottom = pose.body + Point{x - 1, 8};
        cairo_move_to(cr, top.x, top.y);
        cairo_curve_to(cr, top.x - 3, top.y + 10, bottom.x - 2, bottom.y - 8, bottom.x, bottom.y);
    }
    // Each move_to began a new subpath, so one stroke paints all four ribs without joining them.
    pen::stroke(cr, p["cactus_shade"], 2.2);
    cairo_restore(cr);
}

void hood(cairo_t* cr, const CatPainter& cat, Point head, const Palette& p) {
    cat.head_path(head, 3.0);
    pen::fill_outlined(cr, p["cactus"], p["outline"], CatPainter::kLine);
    for (const Point& at : {Point{-27, 3}, Point{-25, -9}, Point{-19, -19}, Point{-1, -25}, Point{18, -20}}) {
        spine(cr, head + at, head + Point{0, 2}, p);
    }
    // The face peeks out of a round opening.
    const auto opening = [&] { pen::ellipse(cr, head + Point{9, 4}, 20, 16.5); };
    opening();
    pen::colour(cr, p["fur"]);
    // The path is kept after filling because the clip below is made from it.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cat.muzzle(head);
    cairo_restore(cr);
    // The clip used up the path, so the opening is built again. Stroking after the restore leaves
    // the line its full width and puts it over the muzzle's edge.
    opening();
    pen::stroke(cr, p["outline"], CatPainter::kLine);
    cat.features(head);
}

void flower(cairo_t* cr, Point at, const Palette& p) {
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
        pen::ellipse(cr, at + Point{4.2 * std::cos(a), 4.2 * std::sin(a)}, 3.6, 3.6);
    }
    pen::fill_outlined(cr, p["flower"], p["outline"], 1.6);
    // Petal centres are about 4.9 apart, less than two radii, so the first pass leaves outlines
    // crossing inside the flower. Smaller petals, shrunk by half the 1.6 line, paint over those
    // crossings and leave the outer edge.
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * std::numbers::pi / 5 - std::numbers::pi / 2;
        pen::ellipse(cr, at + Point{4.2 * std::cos(a), 4.2 * std::sin(a)}, 3.6 - 0.8, 3.6 - 0.8);
    }
    pen::colour(cr, p["flower"]);
    cairo_fill(cr);
    pen::ellipse(cr, at, 2.4, 2.4);
    pen::fill_outlined(cr, p["flower_centre"], p["outline"], 1.0);
}

void draw_cactus(cairo_t* cr, const ArtContext& art, const CatPose& pose) {
    const Palette& p = art.palette;
    const CatCoat coat = CatCoat::cactus_suit(p);
    const CatPainter cat(cr, coat);
    cat.tail(pose);
    cat.legs(pose);
    // Spines go down before the torso, which then covers whatever part of them falls inside it.
    torso_spines(cr, pose, p);
    cat.torso(pose);
    torso_ribs(cr, cat, pose, p);
    hood(cr, cat, pose.head, p);
    cat.ears(pose.head);
    flower(cr, pose.head + Point{-4, -25}, p);
}

}  // namespace

void draw_cactus_idle(cairo_t* cr, const ArtContext& art, int) { draw_cactus(cr, art, idle_pose()); }
void draw_cactus_walk(cairo_t* cr, const ArtContext& art, int frame) { draw_cactus(cr, art, walk_pose(frame)); }
void draw_cactus_jump(cairo_t* cr, const ArtContext& art, int) { draw_cactus(cr, art, jump_pose()); }

}  // namespace artgen
