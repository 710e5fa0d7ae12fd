#include "rank_badges.hpp"

#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "badge_shapes.hpp"
#include "pen.hpp"

namespace artgen {

namespace {

constexpr Point kCentre{20, 20};
constexpr double kLine = 1.5;
constexpr int kSteps = 4;  // ranks per tier
constexpr int kTopRank = 32;

struct Tier {
    BadgeShape shape;
    const char* metal;  // palette name; "_light" and "_shade" follow it
    double marks_y;     // where the chevrons' middle sits, from the badge centre
};

constexpr Tier kTiers[] = {
    {BadgeShape::kDisc, "badge_bronze", 0},
    {BadgeShape::kShield, "badge_silver", -1.5},
    {BadgeShape::kHexagon, "badge_gold", 0},
    {BadgeShape::kOctagon, "badge_jade", 0},
    {BadgeShape::kRosette, "badge_sapphire", 0},
    {BadgeShape::kStar, "badge_ruby", 0},
    {BadgeShape::kWingedShield, "badge_amethyst", -1.5},
    {BadgeShape::kWreathed, "badge_diamond", 0},
};
static_assert(std::size(kTiers) * kSteps == kTopRank);

struct Metal {
    Colour base, light, shade;
};

Metal metal(const Palette& p, const std::string& name) { return {p[name], p[name + "_light"], p[name + "_shade"]}; }

// A bevelled metal plate: shaded towards the bottom right, lit towards the top left, flat in
// the middle, with one outline round it.
void plate(cairo_t* cr, const std::function<void()>& path, const Metal& m, const Colour& line) {
    path();
    pen::fill_detailed(cr, m.shade, line, kLine, [&] {
        const auto inset = [&](Point shift, double k) {
            cairo_save(cr);
            cairo_translate(cr, shift.x, shift.y);
            cairo_scale(cr, k, k);
            path();
            cairo_restore(cr);
        };
        inset({-0.8, -0.8}, 0.94);
        pen::colour(cr, m.light);
        cairo_fill(cr);
        inset({0, 0}, 0.8);
        pen::colour(cr, m.base);
        cairo_fill(cr);
        // A glint on the upper left of the face.
        pen::ellipse(cr, {-7, -8}, 3, 1.5, -0.7);
        pen::colour(cr, m.light.mix({1, 1, 1}, 0.5));
        cairo_fill(cr);
    });
}

// `count` upward chevrons stacked round y, cream with their own outlines: the step in a tier.
void chevrons(cairo_t* cr, int count, double y, const Palette& p) {
    // A strip of metal shows between neighbours, so four read as four even at a glance.
    constexpr double kHalfWidth = 8, kRise = 4, kThickness = 2.4, kEdge = 0.9, kPitch = 5;
    const double first = y - (count - 1) * kPitch / 2;
    for (int i = 0; i < count; ++i) {
        const double cy = first + i * kPitch;
        const auto path = [&] {
            cairo_move_to(cr, -kHalfWidth, cy + kRise / 2);
            cairo_line_to(cr, 0, cy - kRise / 2);
            cairo_line_to(cr, kHalfWidth, cy + kRise / 2);
        };
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
        path();
        pen::stroke(cr, p["outline"], kThickness + 2 * kEdge);
        path();
        pen::stroke(cr, p["chevron"], kThickness);
        // The lower edge of each band in shade, so the stack reads as raised stripes.
        cairo_translate(cr, 0, kThickness * 0.35);
        path();
        pen::stroke(cr, p["chevron_shade"], kThickness * 0.3);
        cairo_restore(cr);
    }
}

void crown(cairo_t* cr, const Palette& p) {
    // Standing on the top of the badge, which steps down to make room for it.
    const Point tips[] = {{-9.6, -16.4}, {0, -17.2}, {9.6, -16.4}};
    const std::vector<Point> outline = {{-8.4, -10.6}, tips[0], {-4.4, -13.4}, tips[1],
                                        {4.4, -13.4},  tips[2], {8.4, -10.6}};
    cairo_new_sub_path(cr);
    for (const Point& v : outline) cairo_line_to(cr, v.x, v.y);
    cairo_close_path(cr);
    pen::fill_detailed(cr, p["crown"], p["outline"], 1.2, [&] {
        cairo_rectangle(cr, -10, -12.4, 20, 1.8);
        pen::colour(cr, p["crown_shade"]);
        cairo_fill(cr);
    });
    for (const Point& tip : tips) {
        pen::ellipse(cr, tip, 1.0, 1.0);
        pen::fill_outlined(cr, p["crown"], p["outline"], 0.9);
    }
}

// The diamond tier's crystal glitters at two corners of its face.
void sparkles(cairo_t* cr, const Palette& p) {
    for (const auto& [at, size] : {std::pair{Point{-9.2, -9.2}, 3.0}, std::pair{Point{10, 8.6}, 2.4}}) {
        pen::star(cr, at, size, size * 0.32, 4);
        pen::fill_outlined(cr, p["badge_diamond_light"], p["outline"], 0.8);
    }
}

void recruit(cairo_t* cr, const Palette& p) {
    // Plain leather, stitched round the edge, a paw pressed into it: the badge every cat starts with.
    const auto disc = [&] { pen::ellipse(cr, {0, 0}, 14, 14); };
    plate(cr, disc, metal(p, "badge_leather"), p["outline"]);
    pen::ellipse(cr, {0, 0}, 11.2, 11.2);
    const double dash[] = {2.2, 1.8};
    cairo_set_dash(cr, dash, 2, 0);
    pen::stroke(cr, p["badge_leather_shade"], 1.1);
    cairo_set_dash(cr, nullptr, 0, 0);
    pen::paw(cr, {0.4, 1.4}, 10);
    pen::colour(cr, p["badge_leather_shade"]);
    cairo_fill(cr);
}

}  // namespace

void draw_rank_badge(cairo_t* cr, const ArtContext& art, int frame) {
    const Palette& p = art.palette;
    cairo_translate(cr, kCentre.x, kCentre.y);
    if (frame == 0) {
        recruit(cr, p);
        return;
    }
    const Tier& tier = kTiers[(frame - 1) / kSteps];
    const Metal m = metal(p, tier.metal);
    cairo_save(cr);
    if (frame == kTopRank) {
        // The badge steps down and shrinks a little so the crown stands clear above it.
        cairo_translate(cr, 0, 2.6);
        cairo_scale(cr, 0.88, 0.88);
    }
    const auto wings = [&] { badge_wings_path(cr, tier.shape); };
    wings();
    if (cairo_has_current_point(cr)) {
        cairo_new_path(cr);
        plate(cr, wings, {m.light, m.light.mix({1, 1, 1}, 0.3), m.base}, p["outline"]);
    }
    for (const Leaf& leaf : badge_laurel(tier.shape)) {
        pen::ellipse(cr, leaf.at, 3.3, 1.6, leaf.angle);
        pen::fill_outlined(cr, p["badge_gold"], p["outline"], 1.0);
        const Point d = Point{2.2, 0}.rotated(leaf.angle);
        cairo_move_to(cr, leaf.at.x - d.x, leaf.at.y - d.y);
        cairo_line_to(cr, leaf.at.x + d.x, leaf.at.y + d.y);
        pen::stroke(cr, p["badge_gold_shade"], 0.6);
    }
    plate(
        cr, [&] { badge_body_path(cr, tier.shape); }, m, p["outline"]);
    if (tier.shape == BadgeShape::kWreathed) sparkles(cr, p);
    chevrons(cr, (frame - 1) % kSteps + 1, tier.marks_y, p);
    cairo_restore(cr);
    if (frame == kTopRank) crown(cr, p);
}

}  // namespace artgen
