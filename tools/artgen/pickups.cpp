/*
 * Paints one collectable token per frame, layered from back to front. draw_pickup lays down the
 * glow, then picks the token's painter through kFrames. The painters share one centre and outline
 * width, and take their colours from the palette by name. Most shading comes from filling a shape
 * dark and covering it with a shifted lighter copy, clipped to the token by pen::fill_detailed.
 * Parts drawn after that call lie on top of the token's outline.
 */
#include "pickups.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include "pen.hpp"

namespace artgen {

namespace {

constexpr Point kCentre{24, 24};
constexpr double kLine = 2.2;
constexpr double kGlowRadius = 22;

enum class Kind { kCoin, kSausage, kOwl, kCactus };
// The game tells the two owl frames apart by number only; they show the same token.
constexpr Kind kFrames[5] = {Kind::kCoin, Kind::kSausage, Kind::kOwl, Kind::kCactus, Kind::kOwl};

// Must run before the token, which covers the middle of the halo.
void glow(cairo_t* cr, const Palette& p) {
    // The fade starts at radius 8, and everything inside that takes the first stop. The 0.6 stop
    // falls at 8 + 0.6 * 14 = 16.4, and alpha reaches 0 at the edge of the filled circle, so no
    // rim shows.
    cairo_pattern_t* halo = cairo_pattern_create_radial(kCentre.x, kCentre.y, 8, kCentre.x, kCentre.y, kGlowRadius);
    const Colour& c = p["glow"];
    cairo_pattern_add_color_stop_rgba(halo, 0, c.r, c.g, c.b, 0.95);
    cairo_pattern_add_color_stop_rgba(halo, 0.6, c.r, c.g, c.b, 0.55);
    cairo_pattern_add_color_stop_rgba(halo, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, halo);
    pen::ellipse(cr, kCentre, kGlowRadius, kGlowRadius);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so ours can be dropped here.
    cairo_pattern_destroy(halo);
    // Two twinkles at opposite corners.
    for (const auto& [at, size] : {std::pair{Point{39, 10}, 4.5}, std::pair{Point{9, 38}, 3.5}}) {
        pen::star(cr, at, size, size * 0.3, 4);
        pen::colour(cr, p["puff"]);
        cairo_fill(cr);
    }
}

void coin(cairo_t* cr, const Palette& p) {
    pen::ellipse(cr, kCentre, 14, 14);
    pen::fill_detailed(cr, p["coin"], p["outline"], kLine, [&] {
        // This shade circle sits 3 down and right, and the lighter one after it 0.8 up and left.
        // Towards the lower right the light stops about 11.1 from the centre, leaving a dark band
        // out to the edge at 14; on the upper left it hides the shade completely.
        pen::ellipse(cr, kCentre + Point{3, 3}, 14, 14);
        pen::colour(cr, p["coin_shade"]);
        cairo_fill(cr);
        pen::ellipse(cr, kCentre + Point{-0.8, -0.8}, 12.2, 12.2);
        pen::colour(cr, p["coin"]);
        cairo_fill(cr);
        // The face: a raised rim and a stamped paw, lit from the top left.
        pen::ellipse(cr, kCentre, 9.5, 9.5);
        pen::stroke(cr, p["coin_shade"], 1.6);
        // The same paw twice: the dark copy lies 0.8 right and 0.7 down of the light one, so a
        // thin dark edge shows along its lower right.
        pen::paw(cr, kCentre + Point{0.8, 1.2}, 6.5);
        pen::colour(cr, p["coin_shade"]);
        cairo_fill(cr);
        pen::paw(cr, kCentre + Point{0, 0.5}, 6.5);
        pen::colour(cr, p["coin_light"]);
        cairo_fill(cr);
        pen::ellipse(cr, kCentre + Point{-7, -7}, 3.2, 1.8, -0.8);
        pen::colour(cr, p["puff"]);
        cairo_fill(cr);
    });
}

void sausage(cairo_t* cr, const Palette& p) {
    // A plump sausage along a gentle arc, tied off at both ends.
    const std::vector<Point> arc{{11, 31}, {18, 22}, {30, 17}, {38, 16}};
    // The ties go first so that the body's round ends cover their inner parts. Each dir is roughly
    // a unit vector pointing out of the sausage: from (11, 31) the first knot lands at (6.6,
    // 34.3).
    for (const auto& [end, dir] :
         {std::pair{arc.front(), Point{-0.8, 0.6}}, std::pair{arc.back(), Point{0.9, -0.45}}}) {
        const Point knot = end + dir * 5.5;
        pen::limb(cr, end, knot, 2.2, p["sausage_shade"], p["outline"], 1.4);
        pen::ellipse(cr, knot + dir * 1.2, 2.0, 2.0);
        pen::fill_outlined(cr, p["sausage_shade"], p["outline"], 1.4);
    }
    pen::limb(cr, arc, 12, p["sausage"], p["outline"], kLine);
    // These strokes are not clipped, so their points have to stay within the body: the shade runs
    // just below the arc and the highlight just above it.
    pen::smooth_open(cr, {{13, 29.5}, {19, 23.5}, {29, 19.5}, {36, 19}});
    pen::stroke(cr, p["sausage_shade"], 3);
    pen::smooth_open(cr, {{15, 23.5}, {20, 19}, {27, 16}});
    pen::stroke(cr, p["sausage_light"], 2.4);
    pen::ellipse(cr, {33, 15.5}, 1.6, 1.1, -0.2);
    pen::colour(cr, p["puff"]);
    cairo_fill(cr);
}

void owl_token(cairo_t* cr, const Palette& p) {
    // The owl's round head with feathery ear tufts flaring out, pale face discs and big eyes.
    const Point c = kCentre + Point{0, 1.5};
    // side mirrors x about the head's centre line. Both lower corners of a tuft lie inside the
    // head ellipse, so the head painted next hides the closing edge and the tuft seems to grow out
    // of it.
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, c.x + side * 4, c.y - 12);
        cairo_curve_to(cr, c.x + side * 8, c.y - 14, c.x + side * 11, c.y - 16, c.x + side * 15.5, c.y - 17);
        cairo_curve_to(cr, c.x + side * 14, c.y - 13, c.x + side * 13, c.y - 10, c.x + side * 12, c.y - 6);
        cairo_close_path(cr);
        pen::fill_outlined(cr, p["owl_wing_shade"], p["outline"], kLine);
    }
    pen::ellipse(cr, c, 14.5, 13.5);
    pen::fill_detailed(cr, p["owl_wing"], p["outline"], kLine, [&] {
        pen::ellipse(cr, c + Point{2, 4}, 14.5, 13);
        pen::colour(cr, p["owl_wing_shade"]);
        cairo_fill(cr);
        pen::ellipse(cr, c + Point{-1, -1}, 13, 12);
        pen::colour(cr, p["owl_wing"]);
        cairo_fill(cr);
        // The discs' centres are 11.6 apart and their radii 6.6, so they overlap by 1.6 in the
        // middle and one fill joins them into a single mask.
        for (const double side : {-1.0, 1.0}) pen::ellipse(cr, c + Point{side * 5.8, -0.5}, 6.6, 7);
        pen::colour(cr, p["owl_feather_tip"]);
        cairo_fill(cr);
        // The dark V of the brow meeting over the beak.
        cairo_move_to(cr, c.x - 11, c.y - 8);
        cairo_line_to(cr, c.x, c.y - 2);
        cairo_line_to(cr, c.x + 11, c.y - 8);
        pen::stroke(cr, p["owl_wing_shade"], 2.6);
        for (const Point& spot : {Point{-3, 9}, Point{3, 9.5}, Point{0, 11.5}}) pen::ellipse(cr, c + spot, 1.3, 1);
        pen::colour(cr, p["owl_wing_light"]);
        cairo_fill(cr);
    });
    for (const double side : {-1.0, 1.0}) {
        // Only the eye's position is mirrored. The pupil and glint offsets are the same on both
        // sides, so the eyes look the same way and catch the same light.
        const Point eye = c + Point{side * 5.6, -0.5};
        pen::ellipse(cr, eye, 4.4, 4.4);
        pen::fill_outlined(cr, p["sparkle"], p["outline"], 1.4);
        pen::ellipse(cr, eye + Point{0.3, 0.4}, 2.5, 2.6);
        pen::colour(cr, p["eye"]);
        cairo_fill(cr);
        pen::ellipse(cr, eye + Point{-0.8, -1}, 0.9, 0.9);
        pen::colour(cr, p["cream"]);
        cairo_fill(cr);
    }
    cairo_move_to(cr, c.x - 2.4, c.y + 3.5);
    cairo_line_to(cr, c.x + 2.4, c.y + 3.5);
    cairo_line_to(cr, c.x, c.y + 8);
    cairo_close_path(cr);
    pen::fill_outlined(cr, p["boom_rim"], p["outline"], 1.2);
}

void cactus_token(cairo_t* cr, const Palette& p) {
    // A cream badge with a green rim holding a little flowering cactus.
    pen::ellipse(cr, kCentre, 14.5, 14.5);
    pen::fill_detailed(cr, p["cactus_shade"], p["outline"], kLine, [&] {
        // The cream face, shaded on its lower right.
        const Point face = kCentre + Point{-0.5, -0.5};
        // The inner clip keeps the cream shading off the green rim. It has to be undone before the
        // cactus is drawn, because the trunk crosses that rim.
        cairo_save(cr);
        pen::ellipse(cr, face, 11.5, 11.5);
        cairo_clip(cr);
        pen::colour(cr, p["cream_shade"]);
        cairo_paint(cr);
        pen::ellipse(cr, face + Point{-2, -2.5}, 11.5, 11.5);
        pen::colour(cr, p["cream"]);
        cairo_fill(cr);
        cairo_restore(cr);
        // The little cactus: a trunk and two arms, rooted in the badge's lower rim.
        const auto at = [](double x, double y) { return kCentre + Point{x, y}; };
        // Both arms end within the trunk's width, so drawing the trunk after them hides the
        // joints.
        pen::limb(cr, {at(-7.5, -1), at(-7.5, 4), at(-2, 5.5)}, 3.6, p["cactus"], p["outline"], 1.3);
        pen::limb(cr, {at(7, -4), at(7, 1.5), at(2, 3)}, 3.6, p["cactus"], p["outline"], 1.3);
        // The foot lies 16 below the centre, beyond the badge's radius of 14.5, so the clip cuts
        // the trunk off along the rim and its round end never shows.
        pen::limb(cr, at(0, 16), at(0, -5), 5.5, p["cactus"], p["outline"], 1.3);
        cairo_move_to(cr, kCentre.x - 1, kCentre.y - 3);
        cairo_line_to(cr, kCentre.x - 1, kCentre.y + 10);
        pen::stroke(cr, p["cactus_light"], 1.2);
    });
    // The flower comes after the badge's details so that it covers the top of the trunk.
    pen::star(cr, kCentre + Point{0, -8.5}, 3.8, 2.0, 5);
    pen::fill_outlined(cr, p["flower"], p["outline"], 1.1);
    pen::ellipse(cr, kCentre + Point{0, -8.5}, 1.2, 1.2);
    pen::colour(cr, p["flower_centre"]);
    cairo_fill(cr);
}

}  // namespace

void draw_pickup(cairo_t* cr, const ArtContext& art, int frame) {
    const Palette& p = art.palette;
    glow(cr, p);
    // frame indexes the table directly, so it must be 0 to 4. A new Kind needs its own case here,
    // or only the glow is drawn.
    switch (kFrames[frame]) {
        case Kind::kCoin: coin(cr, p); break;
        case Kind::kSausage: sausage(cr, p); break;
        case Kind::kOwl: owl_token(cr, p); break;
        case Kind::kCactus: cactus_token(cr, p); break;
    }
}

}  // namespace artgen
