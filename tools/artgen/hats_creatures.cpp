#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>
#include <vector>

#include "hat_designs.hpp"
#include "pen.hpp"

namespace artgen::hats {

namespace {

// The part of every hood that sits on the skull: its rim runs low at the back and just over the eyes.
const std::vector<Point> kHood = {{-25, -9}, {-18, -3.5}, {-4, -6},   {10, -10.5}, {25, -12},   {26.5, -20},
                                  {20, -31}, {6, -37},    {-10, -36}, {-23, -29},  {-28.5, -17}};

// An animal's eye: white, a dark pupil looking ahead and a glint.
void eye(const Kit& k, Point at, double r, const Colour& iris) {
    k.oval(at, r, r * 1.1);
    k.paint(k["cream"], kFineLine);
    k.oval(at + Point{r * 0.25, r * 0.1}, r * 0.6, r * 0.75);
    k.fill(iris);
    k.oval(at + Point{r * 0.05, -r * 0.3}, r * 0.22, r * 0.22);
    k.fill({1, 1, 1});
}

}  // namespace

void hat_dog(const Kit& k) {
    // A hot dog in its bun, and the sausage is a little dog: ears, eyes, nose and a tail.
    const Tone bun = k.tone("hat_bun");
    const Tone sausage{k["sausage"], k["sausage_light"], k["sausage_shade"]};
    k.blob({{-25, -10},
            {-28.5, -20},
            {-20, -28},
            {0, -31},
            {18, -28},
            {27, -20},
            {25, -12},
            {10, -11.5},
            {-8, -6},
            {-18, -4.5}});
    k.paint(bun, [&] {
        k.shine({-14, -22}, 8, 2.5, -0.2);
        k.curve({{-28, -14}, {0, -17}, {26, -16}});
        k.stroke(bun.shade, 1.3);
    });
    k.band([&] { k.curve({{-36, -26}, {-38, -32}, {-34, -35}}); }, 2.6, sausage.base, 1.3);
    k.blob({{-36, -25}, {-35, -33}, {-10, -36}, {14, -37}, {33, -34}, {37, -28}, {30, -24}, {8, -26}, {-14, -24}});
    k.paint(sausage, [&] {
        k.curve({{-28, -32},
                 {-24, -35},
                 {-20, -32},
                 {-16, -35},
                 {-12, -32},
                 {-8, -35},
                 {-4, -32},
                 {0, -35},
                 {4, -32},
                 {8, -35},
                 {12, -32},
                 {16, -35},
                 {20, -32}});
        k.stroke(k.line(), 3.6);
        k.curve({{-28, -32},
                 {-24, -35},
                 {-20, -32},
                 {-16, -35},
                 {-12, -32},
                 {-8, -35},
                 {-4, -32},
                 {0, -35},
                 {4, -32},
                 {8, -35},
                 {12, -32},
                 {16, -35},
                 {20, -32}});
        k.stroke(k["hat_mustard"], 2.0);
    });
    k.blob({{24, -36}, {21, -31}, {23, -26}, {27, -30}});
    k.paint(sausage.shade, kFineLine);
    eye(k, {30, -31.5}, 1.9, k["eye"]);
    k.oval({37, -29.5}, 1.7, 1.4);
    k.paint(k["eye"], 1.0);
    // The lower bun half, in front of the sausage.
    k.blob({{-30, -22}, {-10, -24}, {10, -26}, {30, -24}, {29, -19}, {10, -19}, {-10, -17}, {-29, -16}});
    k.paint(bun, [&] { k.shine({0, -22}, 10, 1.3, -0.05); });
}

void crocohelm(const Kit& k) {
    // A crocodile's head worn as a helmet: its snout is the brim, its teeth the fringe, its eyes on top.
    const Tone croc = k.tone("hat_croc");
    const Tone belly = k.tone("hat_croc_belly");
    // Teeth first, tucked under the snout's edge.
    for (double x = 14; x < 44; x += 4.5) {
        k.poly({{x, -14}, {x + 3.6, -14}, {x + 1.8, -10.8 - (x > 24 ? 0.6 : 0)}});
        k.paint(k["hat_bone"], 1.1);
    }
    k.blob({{-25, -9.5},
            {-18, -3.5},
            {-4, -6},
            {10, -11},
            {30, -12.5},
            {45, -13},
            {48, -17},
            {44, -22},
            {28, -24},
            {16, -30},
            {4, -36},
            {-12, -35},
            {-24, -28},
            {-27.5, -18}});
    k.paint(croc, [&] {
        k.curve({{-27, -9}, {-10, -9}, {12, -14}, {46, -15}});
        k.stroke(belly.base, 2.6);
        // Rows of scales down the back.
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 5; ++i) {
                const Point at{-22 + i * 7.0 + row * 2, -30 + row * 6.0 + i * 0.6};
                k.oval(at, 2.6, 1.8, -0.3);
            }
        k.fill(croc.shade);
        k.shine({18, -22}, 7, 1.6, -0.2);
    });
    // Nostrils on the tip of the snout.
    k.oval({42, -21}, 3.6, 2.4);
    k.paint(croc, {}, kFineLine);
    k.oval({42.5, -21.5}, 1.2, 0.8);
    k.fill(k.line());
    // The eyes bulge up out of the crown, gold with slit pupils.
    for (const Point at : {Point{-2, -37}, Point{10, -35}}) {
        k.oval(at, 5.2, 4.6);
        k.paint(croc, {}, kLine);
        k.oval(at + Point{0.6, -0.8}, 3.2, 2.8);
        k.paint(k["hat_gold"], 1.0);
        k.oval(at + Point{0.9, -0.8}, 0.9, 2.4);
        k.fill(k.line());
    }
}

void fish_face(const Kit& k) {
    // The cat's head has been swallowed by a fish, and looks out of its mouth: scales, fins, a
    // tail at the back and bubbles rising.
    const Tone fish = k.tone("hat_fish");
    const Tone fin = k.tone("hat_fin");
    k.blob({{-30, -14}, {-43, -30}, {-45, -20}, {-43, -7}, {-30, -9}});
    k.paint(fin, [&] {
        for (const double y : {-24.0, -18.0, -12.0}) k.curve({{-32, -12}, {-44, y}});
        k.stroke(fin.shade, 1.0);
    });
    k.blob({{-14, -34}, {-8, -44}, {4, -42}, {8, -36}});
    k.paint(fin);
    k.blob({{-4, 20},
            {-18, 17},
            {-27.5, 8},
            {-31, -8},
            {-26, -25},
            {-12, -35},
            {6, -37},
            {20, -31},
            {29, -20},
            {30, -13},
            {16, -12},
            {4, -10},
            {-1, -6},
            {-3, 6}});
    k.paint(fish, [&] {
        for (int row = 0; row < 5; ++row)
            for (int i = 0; i < 5; ++i) {
                const Point at{-26 + i * 5.5 + (row % 2) * 2.7, -28 + row * 6.5};
                cairo_new_sub_path(k.cr);
                cairo_arc(k.cr, at.x, at.y, 3.2, -std::numbers::pi / 2, std::numbers::pi / 2);
            }
        k.stroke(fish.shade, 1.0);
        k.blob({{-27, 8}, {-12, 2}, {-4, 8}, {-6, 22}, {-26, 20}});
        k.fill(k["hat_croc_belly"].mix({1, 1, 1}, 0.5));
        k.shine({-14, -28}, 7, 2.2, -0.4);
    });
    // Gill and lips round the face.
    k.curve({{-8, -24}, {-12, -8}, {-10, 12}});
    k.stroke(k.line(), 1.6);
    k.band([&] { k.curve({{29, -15}, {16, -13}, {4, -11}, {-1, -6}, {-2.5, 4}, {-3.5, 16}}); }, 3.6, fin.base, 1.3);
    eye(k, {14, -24}, 4.6, k["eye"]);
    k.oval({22, -29}, 3.2, 3.2);
    k.oval({29, -36}, 2.2, 2.2);
    k.oval({25, -42}, 1.5, 1.5);
    k.paint(k["hat_lens"], 1.2);
}

void bunny_hat(const Kit& k) {
    // A fluffy bunny hood: long ears, one of them bent over, and the bunny's face on the forehead.
    const Tone fur = k.tone("hat_bunny");
    k.blob({{-14, -30}, {-20, -41}, {-30, -45}, {-37, -42}, {-28, -36}, {-20, -27}});
    k.paint(fur, [&] {
        k.blob({{-17, -31}, {-22, -39}, {-31, -42.5}, {-27, -38}, {-20, -30}});
        k.fill(k["ear_inner"]);
    });
    k.oval({2, -34}, 5.6, 10, 0.15);
    k.paint(fur, [&] {
        k.oval({2.6, -33}, 2.8, 7.2, 0.15);
        k.fill(k["ear_inner"]);
    });
    k.blob(kHood);
    k.paint(fur, [&] {
        k.shine({-12, -28}, 7, 2.4, -0.5);
        k.oval({-22, -12}, 4, 2.4);
        k.fill(k["blush"], 0.35);
    });
    // The face, looking out over the cat's eyes.
    for (const Point at : {Point{6, -24}, Point{18, -22}}) {
        k.oval(at, 2.3, 2.8);
        k.fill(k["eye"]);
        k.oval(at + Point{-0.6, -1}, 0.8, 0.8);
        k.fill({1, 1, 1});
    }
    k.poly({{10.5, -19.5}, {14.5, -19.5}, {12.5, -17.2}});
    k.paint(k["nose"], 1.0);
    pen::rounded_rect(k.cr, 10.8, -16.6, 14.4, -13.2, 0.8);
    k.paint(k["hat_blank"], 1.0);
    k.oval({3, -18}, 2.8, 1.6);
    k.oval({21, -17}, 2.2, 1.4);
    k.fill(k["blush"], 0.6);
}

void piggie(const Kit& k) {
    // A pig hood: ears flopping forward, a round snout on the forehead and two small eyes over it.
    const Tone pig = k.tone("hat_pig");
    const Tone snout = k.tone("hat_snout");
    k.blob(kHood);
    k.paint(pig, [&] {
        k.shine({-12, -28}, 7, 2.4, -0.5);
        k.oval({-20, -13}, 5, 2.6);
        k.fill(snout.base, 0.5);
    });
    // Each ear rises from the crown and folds over, its tip hanging forward.
    for (const Point root : {Point{-16, -30}, Point{5, -33.5}}) {
        k.blob({root + Point{-6, 2}, root + Point{-3, -8}, root + Point{5, -11}, root + Point{12, -6},
                root + Point{8, -3}, root + Point{5, 1}});
        k.paint(pig, [&] {
            k.blob({root + Point{-2, -4}, root + Point{4, -8.5}, root + Point{9, -5.5}, root + Point{3, -2}});
            k.fill(snout.base);
        });
    }
    k.oval({18, -20}, 7, 5.2);
    k.paint(snout, [&] {
        k.oval({15.5, -20}, 1.4, 2.2);
        k.oval({20.5, -20}, 1.4, 2.2);
        k.fill(snout.shade.mix(k.line(), 0.3));
        k.shine({15, -23}, 2.6, 1, 0);
    });
    k.oval({4, -27}, 1.8, 2.3);
    k.oval({22, -29}, 1.6, 2.1);
    k.fill(k["eye"]);
}

void black_cat(const Kit& k) {
    // A black cat curled on top of the head: its face looking forward, paws over the forehead,
    // its tail hanging down the back.
    const Tone black = k.tone("hat_black");
    const Colour& gold = k["hat_gold"];
    k.band([&] { k.curve({{-22, -24}, {-33, -27}, {-39, -20}, {-36, -13}}); }, 4.4, black.base, 1.4);
    k.blob({{-25, -10},
            {-28, -20},
            {-22, -31},
            {-6, -34},
            {8, -32},
            {18, -24},
            {24, -13},
            {10, -12.5},
            {-6, -8},
            {-17, -4}});
    k.paint(black, [&] { k.shine({-12, -26}, 6, 2, -0.4); });
    // The head at the front, with its own ears.
    for (const auto& [base_a, tip, base_b] : {std::tuple{Point{1, -36}, Point{2, -46}, Point{9, -39}},
                                              std::tuple{Point{15, -38}, Point{22, -45}, Point{23, -34}}}) {
        k.poly({base_a, tip, base_b});
        k.paint(
            black,
            [&] {
                k.poly(
                    {base_a * 0.7 + base_b * 0.3, tip * 0.7 + (base_a + base_b) * 0.15, base_b * 0.7 + base_a * 0.3});
                k.fill(k["ear_inner"]);
            },
            kFineLine);
    }
    k.oval({13, -30}, 11, 9);
    k.paint(black, [&] { k.shine({8, -35}, 3, 1.2, -0.5); });
    for (const Point at : {Point{9, -31}, Point{18, -31}}) {
        k.oval(at, 2.6, 2.9);
        k.fill(gold);
        k.oval(at + Point{0.4, 0}, 0.8, 2.3);
        k.fill(k.line());
    }
    k.poly({{12.5, -27}, {15, -27}, {13.7, -25.4}});
    k.fill(k["nose"]);
    for (const double dy : {-1.0, 1.0}) {
        k.curve({{20, -26 + dy}, {27, -27 + 2 * dy}});
        k.curve({{7, -26 + dy}, {0, -27 + 2 * dy}});
    }
    k.stroke(k["hat_steel"], 0.8);
    // Front paws folded over the brow.
    for (const double x : {5.0, 15.5}) {
        k.oval({x, -15}, 4.2, 3);
        k.paint(black, {}, kFineLine);
    }
}

void bunny_ears(const Kit& k) {
    // A pink band over the head with a pair of fluffy ears standing where the cat's were.
    const Tone fur = k.tone("hat_bunny");
    const Tone band = k.tone("hat_pink");
    for (const auto& [mid, lean] : {std::pair{Point{-13.5, -30}, -0.28}, std::pair{Point{8.5, -31}, 0.18}}) {
        k.oval(mid, 7.5, 13.5, lean);
        k.paint(fur, [&] {
            k.oval(mid + Point{0.5, 1.5}, 4, 9.8, lean);
            k.fill(k["ear_inner"]);
        });
    }
    k.band(
        [&] {
            k.curve({{-17.5, -12}, {-15, -19}, {-6, -23}, {6, -23}, {15, -19.5}, {19, -14}});
        },
        3.4, band.base, 1.3);
}

void bull_horns(const Kit& k) {
    // A shaggy brown cap with a curly forelock, a bull's floppy ears and two big pale horns.
    const Tone bull = k.tone("hat_bull");
    const Tone horn = k.tone("hat_horn");
    for (const auto& [at, angle] : {std::pair{Point{-26, -17}, 0.5}, std::pair{Point{22, -23}, -0.4}}) {
        k.oval(at, 6, 2.8, angle);
        k.paint(bull, {}, kFineLine);
    }
    k.blob(kHood);
    k.paint(bull, [&] {
        for (double x = -24; x < 22; x += 5) k.curve({{x, -26}, {x + 2, -20}, {x + 1, -14}});
        k.stroke(bull.shade, 1.0);
        k.shine({-12, -29}, 6, 2, -0.5);
    });
    // Horns sweep out from the crown and up, thick at the root and tipped darker.
    for (const double side : {-1.0, 1.0}) {
        const Point root{side < 0 ? -14.0 : 9.0, -29};
        const auto at = [&](double x, double y) { return root + Point{side * x, y}; };
        k.blob({at(-4, 3.5), at(-5, -4), at(8, -8), at(16, -11), at(21, -16), at(22.5, -8), at(14, -1), at(4, 3.5)});
        k.paint(horn, [&] {
            k.blob({at(16, -12), at(21, -16), at(22.5, -8), at(18, -7)});
            k.fill(horn.shade);
            for (const double x : {3.0, 7.0}) k.curve({at(x, -6), at(x + 1.5, -1)});
            k.stroke(horn.shade, 1.0);
        });
    }
    pen::cloud(k.cr, {{{4, -33}, 4.2}, {{10, -32}, 4}, {{14, -27}, 3.8}, {{0, -30}, 3.6}, {{8, -27}, 3.8}}, bull.shade,
               k.line(), kLine);
    for (const Point at : {Point{3, -31}, Point{9, -29}, Point{13, -25}}) {
        cairo_new_sub_path(k.cr);
        cairo_arc(k.cr, at.x, at.y, 1.6, 0, 1.5 * std::numbers::pi);
    }
    k.stroke(k.line(), 1.0);
}

void turd_thing(const Kit& k) {
    // A cheerful swirl with a big smile, and its friend the fly buzzing round it.
    const Tone poo = k.tone("hat_poo");
    const struct {
        Point at;
        double rx, ry;
    } tiers[] = {{{0, -19}, 24, 7.5}, {{-1, -27.5}, 18, 6.5}, {{-2, -35}, 11.5, 5.5}};
    for (const auto& t : tiers) {
        k.oval(t.at, t.rx, t.ry);
        k.paint(poo, [&] { k.shine(t.at + Point{-t.rx * 0.45, -t.ry * 0.4}, t.rx * 0.3, t.ry * 0.22, -0.2); });
    }
    k.blob({{-7, -38}, {-2, -44}, {4, -44}, {2, -39}, {5, -36}});
    k.paint(poo, {}, kLine);
    // The face on the bottom tier.
    for (const Point at : {Point{4, -20}, Point{13, -20}}) {
        k.oval(at, 2.2, 2.8);
        k.fill(k["eye"]);
        k.oval(at + Point{-0.6, -1}, 0.8, 0.8);
        k.fill({1, 1, 1});
    }
    k.curve({{5, -16}, {8.5, -13.8}, {12, -16}});
    k.stroke(k.line(), 1.4);
    k.oval({0, -16.5}, 2, 1.2);
    k.oval({17, -16.5}, 2, 1.2);
    k.fill(k["blush"], 0.7);
    k.sparkle({-16, -38}, 3.5);
    k.sparkle({20, -36}, 2.8);
    // The fly goes round a little loop, one step a frame, its wings a blur of two positions.
    const double a = k.frame() * std::numbers::pi / 3;
    const Point fly{26 + 6 * std::cos(a), -28 + 3 * std::sin(a)};
    const double flap = k.frame() % 2 == 0 ? -0.6 : 0.2;
    k.oval(fly + Point{-1, -2.5}, 2.2, 1.3, flap);
    k.oval(fly + Point{1, -2.5}, 2.2, 1.3, -flap);
    k.paint(k["karba_wing"], 0.9);
    k.oval(fly, 2, 1.6);
    k.paint(k["hat_dark"], 1.0);
}

}  // namespace artgen::hats
