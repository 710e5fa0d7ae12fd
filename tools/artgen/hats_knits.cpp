#include <cmath>
#include <numbers>
#include <vector>

#include "hat_designs.hpp"
#include "hat_parts.hpp"
#include "pen.hpp"

namespace artgen::hats {

namespace {

// The lower edge of everything pulled over the head: low at the back of the skull, rising to
// just over the eyes. Its lowest stretch lies well inside the head, never on the air behind it.
const std::vector<Point> kBand = {{-25, -9}, {-18, -3.5}, {-4, -6}, {10, -10.5}, {25, -12}};

// A knitted dome over the head, its crown `k` times as high over the band as a plain beanie's.
std::vector<Point> dome(double k) {
    std::vector<Point> shape = kBand;
    for (const Point& p :
         {Point{26.5, -20}, Point{20, -30}, Point{6, -36.5}, Point{-10, -35.5}, Point{-23, -28}, Point{-28.5, -17}})
        shape.push_back({p.x, -11 + (p.y + 11) * k});
    return shape;
}

// The folded cuff along the band, `height` tall, with knit ribs.
void cuff(const Kit& k, const Tone& t, double height, double rib_pitch = 3.0) {
    std::vector<Point> shape = kBand;
    for (auto it = kBand.rbegin(); it != kBand.rend(); ++it) shape.push_back(*it + Point{0.3, -height});
    k.blob(shape);
    k.paint(t, [&] {
        for (double x = -28; x < 28; x += rib_pitch) {
            const double y = -4 - (x + 28) * 0.16;
            k.curve({{x, y + 3}, {x + 0.6, y - height - 2}});
        }
        k.stroke(t.shade, 0.9);
    });
}

void knit_ridges(const Kit& k, const Tone& t) {
    for (const double y : {-16.0, -23.0, -30.0}) k.curve({{-30, y + 6}, {0, y - 2}, {30, y - 4}});
    k.stroke(t.shade, 0.9);
}

}  // namespace

void biba(const Kit& k) {
    // A slouchy beanie: pulled well down, its top sagging back behind the head.
    const Tone t = k.tone("hat_berry");
    k.blob({{-24, -27}, {-31, -34}, {-38, -31}, {-38, -23}, {-28, -16}});
    k.paint(t, [&] { k.shine({-33, -30}, 3, 1.5, -0.5); });
    k.blob(dome(1));
    k.paint(t, [&] {
        knit_ridges(k, t);
        k.shine({-9, -29}, 7, 2.6, -0.25);
    });
    cuff(k, t, 7);
}

void winter_biba(const Kit& k) {
    // A warmer beanie: a snowflake band, ear flaps on braids and a fat pom-pom.
    const Tone t = k.tone("hat_ice");
    const Tone wool = k.tone("hat_blank");
    k.blob({{-23, -8}, {-24, 6}, {-17, 11}, {-10, 5}, {-10, -8}});
    k.paint(t);
    k.band([&] { k.curve({{-17, 10}, {-16, 14}, {-13, 17}}); }, 2, wool.base);
    k.blob(dome(1));
    k.paint(t, [&] {
        k.curve({{-30, -17}, {0, -25}, {30, -26}});
        k.curve({{-30, -23}, {0, -31}, {30, -32}});
        k.stroke(wool.base, 2.2);
        for (double x = -22; x < 24; x += 9) {
            const Point at{x, -19.5 - (x + 30) * 0.1};
            pen::star(k.cr, at, 2.8, 0.8, 6);
            k.fill(wool.base);
        }
        k.shine({-12, -30}, 5, 2, -0.4);
    });
    cuff(k, wool, 6.5);
    pen::cloud(
        k.cr,
        {{{-3, -36.5}, 4.5}, {{3, -37.5}, 4.5}, {{0, -40}, 3.6}, {{-5, -39}, 3}, {{5, -39.5}, 3}, {{0, -34.5}, 4}},
        wool.base, k.line(), kLine);
    k.shine({-2.5, -39}, 2, 1.2);
}

void bling_biba(const Kit& k) {
    // All gold: sequins on the crown, a cuff set with stones and a big one in front.
    const Tone t = k.tone("hat_gold");
    k.blob(dome(1.04));
    k.paint(t, [&] {
        for (double y = -37; y < -8; y += 4.2)
            for (double x = -30 + std::fmod(-y, 2.0) * 2; x < 28; x += 4.2) {
                k.oval({x, y}, 1.3, 1.3);
                k.fill(t.light);
            }
        k.shine({-10, -29}, 7, 2.8, -0.3);
    });
    cuff(k, k.tone("hat_dark"), 7, 5);
    const char* const stones[] = {"rarity_rare", "rarity_epic", "gem", "rarity_unique", "rarity_rare"};
    for (int i = 0; i < 5; ++i) {
        const double x = -21 + i * 10.5;
        k.gem({x, -9.5 - (x + 28) * 0.16}, 2.4, k.tone(stones[i]));
    }
    k.gem({6, -24}, 5, k.tone("rarity_uncommon"));
    k.sparkle({22, -33}, 4.5);
    k.sparkle({-22, -34}, 3.2);
}

void sock_cap(const Kit& k) {
    // A long, well-worn sock: ribbed top on the head, the foot flopping over the back, and a hole.
    const Tone t = k.tone("hat_blank");
    const Tone red = k.tone("hat_red");
    std::vector<Point> shape = kBand;
    for (const Point& p :
         {Point{25.5, -20}, Point{19, -31}, Point{10, -40}, Point{-2, -44}, Point{-16, -42.5}, Point{-27, -36},
          Point{-34, -26}, Point{-40, -17}, Point{-43, -12}, Point{-37, -8.5}, Point{-31, -13}, Point{-27, -17}})
        shape.push_back(p);
    k.blob(shape);
    k.paint(t, [&] {
        // A red heel where the sock bends over, a red toe at its end, and two blue stripes.
        k.oval({-6, -45}, 10, 6);
        k.oval({-41, -11}, 6.5, 6.5);
        k.fill(red.base);
        for (const double y : {-21.0, -27.0}) k.curve({{-30, y + 4}, {0, y - 3}, {30, y - 6}});
        k.stroke(k["hat_blue"], 2.4);
        k.shine({12, -31}, 5, 2, -0.9);
    });
    // Worn through near the toe: a hole with the fur showing in it.
    k.oval({-32, -21}, 2.4, 1.8, 0.6);
    k.paint(k["fur"], kFineLine);
    cuff(k, t, 6, 2.4);
}

void ushanka(const Kit& k) {
    // Fur flaps tied up over a felt crown, the front flap turned up with a star badge on it.
    const Tone felt = k.tone("hat_fur");
    const Tone fur = k.tone("hat_fur_light");
    const auto fluffy = [&](const std::vector<pen::Circle>& puffs) {
        pen::cloud(k.cr, puffs, fur.base, k.line(), kLine);
    };
    // The side flap hangs over the back of the cheek.
    fluffy({{{-19, -4}, 6}, {{-18, 3}, 6}, {{-15, 9}, 4.5}, {{-12, 2}, 5}});
    k.blob({{-26, -12}, {-26, -24}, {-16, -33.5}, {2, -35.5}, {17, -31}, {24, -22}, {22, -14}});
    k.paint(felt, [&] {
        k.curve({{-2, -36}, {0, -24}, {2, -14}});
        k.stroke(felt.shade, 1.2);
        k.shine({-12, -27}, 5, 2, -0.5);
    });
    fluffy({{{-25, -12}, 5.5},
            {{-17, -11}, 5.5},
            {{-9, -13}, 5.5},
            {{-1, -15}, 5.5},
            {{7, -16.5}, 5.5},
            {{15, -18}, 6},
            {{22, -17}, 5.5},
            {{19, -23}, 5},
            {{-26, -18}, 4.5}});
    k.oval({11, -19}, 4.6, 4.6);
    k.paint(
        k.tone("hat_gold"),
        [&] {
            pen::star(k.cr, {11, -19.2}, 3.2, 1.4, 5);
            k.fill(k["hat_red"]);
        },
        kFineLine);
}

void winter_hood(const Kit& k) {
    // A parka's hood: it wraps the back and the top of the head, and fur frames the face.
    const Tone t = k.tone("hat_teal");
    k.blob({{-6, 19},
            {-18, 16.5},
            {-27.5, 8},
            {-30.5, -8},
            {-26, -25},
            {-13, -35.5},
            {4, -37},
            {19, -31},
            {28, -20},
            {25, -16},
            {8, -15},
            {-3, -10},
            {-6, 4}});
    k.paint(t, [&] {
        k.curve({{-28, -2}, {-12, -24}, {10, -34}});
        k.stroke(t.shade, 1.3);
        k.shine({-16, -24}, 6, 2.5, -0.8);
    });
    // The fur trim round the face: over the brow, then down behind the near eye to the jaw.
    pen::cloud(k.cr,
               {{{26, -18.5}, 3.4},
                {{20, -17.5}, 3.6},
                {{14, -17}, 3.6},
                {{8, -16.5}, 3.6},
                {{2.5, -14.5}, 3.6},
                {{-2, -10.5}, 3.5},
                {{-4.5, -5}, 3.5},
                {{-5.5, 1}, 3.5},
                {{-6, 7}, 3.5},
                {{-6.5, 13}, 3.2},
                {{-7, 17}, 2.6}},
               k["hat_fur_light"], k.line(), kLine);
}

void head_scarf(const Kit& k) {
    // A black cloth tied at the back of the head, its ends flapping in the wind of the run.
    const Tone t = k.tone("hat_black");
    const double flap = std::sin(k.frame() * std::numbers::pi / 3);
    for (const auto& [root, tip] :
         {std::pair{Point{-26, -13}, Point{-39, -17 + flap}}, std::pair{Point{-26, -11}, Point{-37, -10.5 - flap}}}) {
        k.blob({root + Point{0, -3}, tip + Point{0, -1.8}, tip + Point{0, 1.8}, root + Point{0, 3}});
        k.paint(t);
    }
    std::vector<Point> shape = kBand;
    for (const Point& p :
         {Point{26, -19}, Point{19, -29}, Point{5, -34.5}, Point{-10, -34}, Point{-22, -28}, Point{-28, -17}})
        shape.push_back(p);
    k.blob(shape);
    k.paint(t, [&] {
        k.curve({{-20, -8}, {-10, -20}, {6, -29}});
        k.curve({{-14, -5}, {0, -15}, {18, -22}});
        k.stroke(t.light, 1.0);
        k.shine({-10, -28}, 6, 2, -0.3);
    });
    k.oval({-26, -12}, 3.6, 4);
    k.paint(t);
}

void skull_scarf(const Kit& k) {
    // A bandana over the head and over the snout, printed with a skull's grin; only the eyes show.
    const Tone t = k.tone("hat_black");
    const Tone bone = k.tone("hat_bone");
    lower_face(k, [&] {
        k.paint(t, [&] {
            k.oval({14, 13}, 11, 5);
            k.fill(bone.base);
            for (double x = 5; x < 24; x += 3.6) {
                k.curve({{x, 9}, {x, 17}});
            }
            k.curve({{3, 13}, {25, 13}});
            k.stroke(t.base, 1.1);
        });
    });
    std::vector<Point> shape = kBand;
    for (const Point& p :
         {Point{26, -19}, Point{19, -29}, Point{5, -34.5}, Point{-10, -34}, Point{-22, -28}, Point{-28, -17}})
        shape.push_back(p);
    k.blob(shape);
    k.paint(t, [&] {
        // The skull on the crown: cranium, two sockets, the nose.
        k.blob({{-8, -30}, {2, -31}, {6, -24}, {3, -18}, {-7, -18}, {-11, -24}});
        k.fill(bone.base);
        k.oval({-5.5, -24}, 2.2, 2.4);
        k.oval({1.5, -24}, 2.2, 2.4);
        k.poly({{-2.5, -21}, {-1, -19}, {-4, -19}});
        k.fill(t.base);
        k.shine({-16, -24}, 4, 1.6, -0.6);
    });
    k.oval({-27, -11}, 3.6, 4);
    k.paint(t);
}

}  // namespace artgen::hats
