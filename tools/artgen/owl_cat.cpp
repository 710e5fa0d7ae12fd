#include "owl_cat.hpp"

#include <cmath>
#include <vector>

#include "cat_painter.hpp"
#include "pen.hpp"

namespace artgen {

namespace {

// Wing with the root at (0,0) and the tip pointing back (-x). Long primaries fan out
// from under a rounded patch of coverts; each primary is drawn as its own feather so the
// wing reads as feathers even when small.
const Point kPrimaries[][2] = {
    {{-12, -9}, {-47, -17}}, {{-12, -6}, {-46, -7}}, {{-11, -3}, {-42, 3}}, {{-9, 0}, {-35, 11}}, {{-7, 2}, {-26, 16}},
};
constexpr double kPrimaryWidth = 8.5;
const std::vector<Point> kCoverts = {{7, -4}, {-1, -12}, {-15, -16}, {-28, -13}, {-28, -5}, {-19, 4}, {-7, 8}, {5, 5}};
const Point kSpots[] = {{-8, -8}, {-17, -10}, {-24, -7}, {-12, -1}, {-20, -2}};

// Wing lift per frame in radians (positive raises the tip).
constexpr double kWalkLift[6] = {0.16, 0.26, 0.34, 0.28, 0.20, 0.12};
constexpr double kFlapLift[4] = {0.95, 0.35, -0.45, 0.25};
constexpr double kIdleLift = 0.10;

struct WingColours {
    Colour covert, primary, tip, line;
};

Point place(Point root, double lift, double scale, Point p) { return root + p.rotated(lift) * scale; }

void wing(cairo_t* cr, Point root, double lift, double scale, const WingColours& c) {
    const auto at = [&](Point p) { return place(root, lift, scale, p); };
    for (const auto& feather : kPrimaries) {
        pen::limb(cr, at(feather[0]), at(feather[1]), kPrimaryWidth * scale, c.primary, c.line, CatPainter::kLine);
        // Pale band near the feather's end.
        const Point band = at(feather[0] + (feather[1] - feather[0]) * 0.82);
        pen::ellipse(cr, band, 2.3 * scale, 2.3 * scale);
        pen::colour(cr, c.tip);
        cairo_fill(cr);
    }
    std::vector<Point> coverts;
    for (const Point& p : kCoverts) coverts.push_back(at(p));
    pen::smooth_closed(cr, coverts);
    pen::fill_outlined(cr, c.covert, c.line, CatPainter::kLine);
    for (const Point& spot : kSpots) pen::ellipse(cr, at(spot), 2.1 * scale, 1.7 * scale, lift);
    pen::colour(cr, c.tip);
    cairo_fill(cr);
}

void draw_owl(cairo_t* cr, const ArtContext& art, const CatPose& pose, double lift) {
    const Palette& p = art.palette;
    const CatPainter cat(cr, CatCoat::ginger(p));
    const auto on_body = [&](Point o) { return pose.body + o.rotated(pose.tilt); };
    // The far wing peeks out a little higher, in shadow.
    wing(cr, on_body({10, -16}), lift + 0.14, 0.9,
         {p["owl_wing_shade"], p["owl_wing"], p["owl_wing_light"], p["outline"]});
    cat.tail(pose);
    cat.legs(pose);
    cat.torso(pose);
    wing(cr, on_body({4, -11}), lift, 1.0, {p["owl_wing"], p["owl_wing_light"], p["owl_feather_tip"], p["outline"]});
    cat.head(pose.head);
    cat.ears(pose.head);
}

}  // namespace

void draw_owl_idle(cairo_t* cr, const ArtContext& art, int) { draw_owl(cr, art, idle_pose(), kIdleLift); }
void draw_owl_walk(cairo_t* cr, const ArtContext& art, int frame) {
    draw_owl(cr, art, walk_pose(frame), kWalkLift[frame % 6]);
}
void draw_owl_jump(cairo_t* cr, const ArtContext& art, int frame) {
    draw_owl(cr, art, jump_pose(), kFlapLift[frame % 4]);
}

}  // namespace artgen
