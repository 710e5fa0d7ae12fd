#include "badge_shapes.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "pen.hpp"

namespace artgen {

namespace {

void polygon(cairo_t* cr, const std::vector<Point>& points) {
    cairo_new_sub_path(cr);
    for (const Point& p : points) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

// A regular polygon with `sides` corners at radius r, the first at angle `first`.
std::vector<Point> regular(int sides, double r, double first) {
    std::vector<Point> points;
    for (int i = 0; i < sides; ++i) {
        const double a = first + 2 * std::numbers::pi * i / sides;
        points.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return points;
}

void shield(cairo_t* cr, double half_width, double top, double shoulder, double point) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, -half_width, top);
    cairo_curve_to(cr, -half_width * 0.4, top - 2.2, half_width * 0.4, top - 2.2, half_width, top);
    cairo_line_to(cr, half_width, shoulder);
    cairo_curve_to(cr, half_width, shoulder + 8, 5, point - 3, 0, point);
    cairo_curve_to(cr, -5, point - 3, -half_width, shoulder + 8, -half_width, shoulder);
    cairo_close_path(cr);
}

// Alternating long and short points around a circle.
std::vector<Point> rays(int points, double outer, double inner, double turn) {
    std::vector<Point> v;
    for (int i = 0; i < 2 * points; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        const double a = turn + std::numbers::pi * i / points - std::numbers::pi / 2;
        v.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return v;
}

void wing(cairo_t* cr, double side) {
    // Three feathers fanning out and down from the shield's shoulder.
    const auto at = [side](double x, double y) { return Point{side * x, y}; };
    pen::smooth_closed(cr, {at(8, -9), at(13, -13), at(17.6, -12.5), at(17, -7), at(17.6, -5), at(15.5, -1),
                            at(16, 1.5), at(12.5, 4.5), at(8, 4)});
}

}  // namespace

void badge_body_path(cairo_t* cr, BadgeShape shape) {
    switch (shape) {
        case BadgeShape::kDisc: pen::ellipse(cr, {0, 0}, 15.5, 15.5); break;
        case BadgeShape::kShield: shield(cr, 14, -14, 3, 17); break;
        case BadgeShape::kHexagon: polygon(cr, regular(6, 17, 0)); break;
        case BadgeShape::kOctagon: polygon(cr, regular(8, 17, std::numbers::pi / 8)); break;
        case BadgeShape::kRosette: {
            std::vector<Point> scallops;
            for (const Point& p : rays(12, 17.2, 14.6, std::numbers::pi / 12)) scallops.push_back(p);
            pen::smooth_closed(cr, scallops);
            break;
        }
        case BadgeShape::kStar: polygon(cr, rays(8, 18, 14.5, std::numbers::pi / 8)); break;
        case BadgeShape::kWingedShield: shield(cr, 11.5, -14, 2, 17); break;
        case BadgeShape::kWreathed: pen::ellipse(cr, {0, 0}, 14.5, 14.5); break;
    }
}

void badge_wings_path(cairo_t* cr, BadgeShape shape) {
    if (shape != BadgeShape::kWingedShield) return;
    wing(cr, -1);
    wing(cr, 1);
}

std::vector<Leaf> badge_laurel(BadgeShape shape) {
    std::vector<Leaf> leaves;
    if (shape != BadgeShape::kWreathed) return leaves;
    // Two branches rising from the bottom, open at the top where a crown can sit.
    constexpr int kLeaves = 7;
    constexpr double kRadius = 16.1, kStart = 0.18, kSpan = 2.3, kLean = 0.45;
    for (const double side : {-1.0, 1.0})
        for (int i = 0; i < kLeaves; ++i) {
            // From just beside the bottom round to the upper corner, on this side.
            const double a = std::numbers::pi / 2 - side * (kStart + kSpan * i / (kLeaves - 1));
            // Each leaf lies along the branch pointing up it, leaning a little outward.
            leaves.push_back(
                {{kRadius * std::cos(a), kRadius * std::sin(a)}, a - side * (std::numbers::pi / 2 - kLean)});
        }
    return leaves;
}

}  // namespace artgen
