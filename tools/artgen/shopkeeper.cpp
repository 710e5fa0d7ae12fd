#include "shopkeeper.hpp"

#include <tuple>

#include "hat_kit.hpp"
#include "pen.hpp"

namespace artgen {

namespace {

using hats::Kit;
using hats::Tone;

// The floor line is the frame's bottom row: a slipper's outline ends exactly on it.
constexpr double kFloor = 220;
constexpr double kLine = 2.8;

void tail(const Kit& k, const Tone& fur) {
    k.blob({{100, 176}, {122, 168}, {142, 150}, {150, 128}, {156, 140}, {152, 166}, {134, 188}, {106, 194}});
    k.paint(
        fur,
        [&] {
            k.blob({{143, 146}, {150, 126}, {160, 140}, {156, 160}});
            k.fill(k["cream"]);
        },
        kLine);
}

void slipper(const Kit& k, double heel, double toe, const Colour& c) {
    // Curled up at the toe, which points the way the fox faces.
    const double sole = kFloor - kLine / 2;
    k.blob({{heel, sole},
            {heel - 2, sole - 9},
            {toe + 12, sole - 12},
            {toe + 2, sole - 11},
            {toe - 4, sole - 17},
            {toe - 6, sole - 9},
            {toe + 4, sole}});
    k.paint(k.tone_of(c, k.line()), {}, kLine);
}

void legs(const Kit& k) {
    const Tone cloth = k.tone("plate_rose");
    k.blob({{82, 168}, {106, 166}, {108, 200}, {100, 210}, {84, 208}, {80, 188}});
    k.paint(Kit::tone_of(cloth.shade, k.line()), {}, kLine);
    slipper(k, 106, 82, k["hat_velvet"]);
    k.blob({{54, 168}, {84, 168}, {86, 198}, {78, 210}, {58, 208}, {52, 188}});
    k.paint(
        cloth,
        [&] {
            k.curve({{70, 172}, {68, 190}, {72, 206}});
            k.stroke(cloth.shade, 1.4);
        },
        kLine);
    slipper(k, 82, 52, k["hat_velvet"]);
}

void body(const Kit& k, const Tone& fur) {
    const Tone shirt = k.tone("cream");
    const Tone vest = k.tone("plate_teal");
    k.blob({{58, 100}, {100, 98}, {112, 128}, {110, 170}, {54, 172}, {48, 132}});
    k.paint(shirt, {}, kLine);
    // The vest: open at the front, trimmed in gold.
    k.blob({{62, 100}, {70, 104}, {66, 140}, {58, 168}, {52, 168}, {48, 132}});
    k.paint(
        vest,
        [&] {
            for (int i = 0; i < 3; ++i) k.oval({58, 120.0 + i * 14}, 1.6, 1.6);
            k.fill(k["coin"]);
        },
        kLine);
    k.blob({{86, 100}, {100, 98}, {112, 128}, {110, 168}, {84, 168}, {86, 136}});
    k.paint(
        vest,
        [&] {
            k.shine({100, 118}, 4, 9, -0.2);
        },
        kLine);
    // A red sash with its knot and tails hanging on the near side.
    k.blob({{50, 160}, {80, 158}, {111, 158}, {111, 170}, {80, 172}, {52, 172}});
    k.paint(k.tone("hat_band"), {}, kLine);
    k.blob({{60, 164}, {54, 184}, {62, 186}, {66, 168}});
    k.paint(k.tone("hat_band"), {}, 2.2);
    k.oval({62, 165}, 5, 5);
    k.paint(k.tone("hat_band"), {}, 2.2);
    // The neck's ruff of fur.
    pen::cloud(k.cr, {{{66, 98}, 7}, {{78, 99}, 7}, {{90, 98}, 6}}, fur.light, k.line(), kLine);
}

// The far arm holds the sign's pole; the near one waves the customer over to the wares.
void far_arm(const Kit& k, const Tone& fur) {
    k.band([&] { k.curve({{100, 108}, {112, 128}, {120, 138}}); }, 11, k.tone("cream").shade, kLine);
    k.oval({122, 140}, 6.5, 6);
    k.paint(fur, {}, kLine);
}

void near_arm(const Kit& k, const Tone& fur) {
    const Tone sleeve = k.tone("cream");
    k.band([&] { k.curve({{64, 108}, {50, 124}, {38, 128}}); }, 12, sleeve.base, kLine);
    k.blob({{36, 134}, {28, 126}, {26, 114}, {30, 112}, {34, 120}, {36, 110}, {41, 112}, {42, 124}, {42, 132}});
    k.paint(fur, {}, kLine);
}

void sign(const Kit& k) {
    // A little stall sign on a pole: a coin painted on a board, hung from two strings.
    k.band([&] { k.curve({{124, 52}, {124, 216}}); }, 4.5, k["wood"], 1.8);
    for (const double x : {130.0, 150.0}) {
        k.curve({{124, 56}, {x, 64}});
    }
    k.stroke(k.line(), 1.2);
    pen::rounded_rect(k.cr, 126, 64, 156, 92, 4);
    k.paint(
        k.tone("wood_light"),
        [&] {
            k.curve({{126, 78}, {156, 78}});
            k.stroke(k["wood_shade"], 1.0);
        },
        kLine);
    k.oval({141, 78}, 8.5, 8.5);
    k.paint(
        k.tone("coin"),
        [&] {
            pen::paw(k.cr, {141, 79}, 5.5);
            k.fill(k["coin_shade"]);
        },
        1.8);
    k.oval({124, 51}, 3, 3);
    k.paint(k["coin"], 1.6);
}

void ear(const Kit& k, const Tone& fur, Point base_a, Point tip, Point base_b) {
    // Each side bows outward, so the ear is a broad leaf rather than a triangle.
    k.blob({base_a, (base_a + tip) * 0.5 + (base_a - base_b) * 0.2, tip, (base_b + tip) * 0.5 + (base_b - base_a) * 0.2,
            base_b});
    k.paint(
        fur,
        [&] {
            const Point mid = (base_a + base_b) * 0.5;
            k.blob({mid * 0.75 + base_a * 0.25, tip * 0.8 + mid * 0.2, mid * 0.75 + base_b * 0.25});
            k.fill(k["ear_inner"]);
        },
        kLine);
}

void head(const Kit& k, const Tone& fur) {
    ear(k, fur, {70, 44}, {112, 8}, {92, 56});
    ear(k, fur, {46, 56}, {18, 12}, {62, 42});
    // Skull and a long pointed snout to the left.
    k.blob({{92, 60}, {88, 82}, {72, 92}, {54, 90}, {40, 84}, {30, 78}, {32, 72}, {46, 62}, {54, 46}, {76, 42}});
    k.paint(
        fur,
        [&] {
            k.blob({{30, 80}, {46, 82}, {60, 90}, {74, 94}, {56, 96}, {38, 88}});
            k.blob({{34, 76}, {44, 72}, {56, 74}, {62, 84}, {50, 90}, {36, 84}});
            k.fill(k["cream"]);
            k.oval({74, 80}, 6, 3.5);
            k.fill(k["blush"], 0.45);
        },
        kLine);
    k.oval({31.5, 75}, 3.4, 2.8);
    k.paint(k["eye"], 1.4);
    // Kind eyes, the far one a little smaller, and a sly smile.
    for (const auto& [at, rx, ry] : {std::tuple{Point{50, 66}, 3.6, 4.8}, std::tuple{Point{64, 65}, 4.2, 5.4}}) {
        k.oval(at, rx, ry);
        k.fill(k["eye"]);
        k.oval(at + Point{-rx * 0.3, -ry * 0.35}, rx * 0.4, rx * 0.4);
        k.fill(k["cream"]);
    }
    k.curve({{36, 83}, {42, 86}, {50, 84}});
    k.stroke(k.line(), 1.6);
    for (const double dy : {-2.0, 2.0}) {
        k.curve({{38, 79 + dy}, {26, 77 + dy * 2.5}});
    }
    k.stroke(k.line(), 1.1);
}

void turban(const Kit& k) {
    // A fat wrap of amber cloth, its folds crossing over the brow, a jewel pinning a plume in front.
    const Tone cloth = k.tone("plate_amber");
    k.blob({{42, 52}, {41, 36}, {50, 22}, {66, 15}, {84, 16}, {97, 27}, {100, 42}, {93, 55}, {70, 54}});
    k.paint(
        cloth,
        [&] {
            k.curve({{40, 46}, {62, 34}, {100, 36}});
            k.curve({{42, 54}, {60, 44}, {98, 48}});
            k.curve({{46, 28}, {70, 26}, {98, 32}});
            k.curve({{58, 18}, {72, 40}, {86, 54}});
            k.stroke(cloth.shade, 1.8);
            k.shine({62, 25}, 9, 3.4, -0.3);
        },
        kLine);
    k.band([&] { k.curve({{54, 40}, {49, 24}, {57, 8}}); }, 3.5, k["hat_plume"], 1.4);
    k.gem({54, 41}, 5.5, k.tone("badge_ruby"));
}

}  // namespace

void draw_shopkeeper(cairo_t* cr, const ArtContext& art, int) {
    const Kit k(cr, art.palette, 0);
    const Tone fur = k.tone("dust");
    tail(k, fur);
    sign(k);
    far_arm(k, fur);
    legs(k);
    body(k, fur);
    near_arm(k, fur);
    head(k, fur);
    turban(k);
}

}  // namespace artgen
