#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "hat_designs.hpp"
#include "pen.hpp"

namespace artgen::hats {

namespace {

// The crown of every cap: high and round enough to fill where the ears stood, its band running
// from low at the back of the skull to just over the eyes.
const std::vector<Point> kCrown = {{-24.2, -10.5}, {-26.8, -18}, {-23.5, -26.5}, {-12, -32.5}, {2, -34},   {14, -30.5},
                                   {21.5, -22.5},  {24, -13.5},  {12, -13.8},    {-2, -11},    {-15, -7.5}};

enum class Brim { kClassic, kShort, kLong, kFlipped, kFlat, kBackwards };

void brim(const Kit& k, Brim shape, const Tone& t) {
    switch (shape) {
        case Brim::kClassic:
            k.blob({{12, -16.5}, {27, -17.5}, {39, -15.5}, {45.5, -12}, {41, -10.2}, {28, -12}, {15, -12.8}});
            break;
        case Brim::kShort: k.blob({{12, -16.5}, {25, -17.5}, {32.5, -15.5}, {34, -12}, {25, -12}, {15, -12.8}}); break;
        case Brim::kLong:
            k.blob({{12, -16.5}, {28, -19.5}, {42, -21.5}, {50, -21}, {47, -17.5}, {30, -14}, {15, -12.8}});
            break;
        case Brim::kFlipped:
            k.blob({{12, -16.5}, {24, -18}, {32, -21}, {37, -27}, {40.5, -26}, {37, -18}, {27, -12.5}, {15, -12.8}});
            break;
        case Brim::kFlat: k.poly({{12, -18.5}, {40, -18.5}, {41, -12.8}, {15, -12.8}}); break;
        case Brim::kBackwards:
            k.blob({{-20, -15}, {-32, -15.5}, {-40, -13.5}, {-39.5, -10.8}, {-30, -10.8}, {-21, -10.5}});
            break;
    }
    k.paint(t, [&] {
        // The underside shows as a darker strip along the lower edge.
        const double dir = shape == Brim::kBackwards ? -1 : 1;
        k.curve({{14 * dir, -12.6}, {28 * dir, -12.6}, {44 * dir, -11.2}});
        k.stroke(t.shade, 2.4);
    });
}

// Paints the crown; `details` draws on it, clipped to it.
void crown(const Kit& k, const Tone& t, const std::function<void()>& details) {
    k.blob(kCrown);
    k.paint(t, [&] {
        // Two panel seams from the top button down to the band.
        k.curve({{1, -34}, {-5, -24}, {-8, -11}});
        k.curve({{1, -34}, {10, -25}, {13, -14}});
        k.stroke(t.shade, 1.2);
        k.shine({-12, -26}, 6, 3, -0.6);
        if (details) details();
    });
}

void button(const Kit& k, const Tone& t) {
    k.oval({1, -34.5}, 2.8, 1.8);
    k.paint(t.shade, kFineLine);
}

void cap(const Kit& k, const Tone& t, Brim shape, const std::function<void()>& details = {}) {
    brim(k, shape, t);
    button(k, t);
    crown(k, t, details);
}

}  // namespace

void red_cap(const Kit& k) {
    // The plain one: a round top button and a stitched band, nothing else.
    const Tone t = k.tone("hat_red");
    cap(k, t, Brim::kClassic, [&] {
        k.stitches([&] { k.curve({{-24, -11.5}, {-12, -11}, {2, -14}, {23, -16.5}}); }, t.light);
    });
    k.oval({1, -35}, 3.4, 2.2);
    k.paint(t, {}, kFineLine);
}

void blue_cap(const Kit& k) {
    // A stuck-on star badge, its corner peeling: the fake.
    const Tone t = k.tone("hat_blue");
    cap(k, t, Brim::kShort);
    pen::star(k.cr, {9, -22}, 6.5, 2.9, 5, 0.15);
    k.paint(k.tone("hat_blank"), {}, kFineLine);
    k.poly({{12.5, -17}, {15.5, -18.5}, {14.8, -15}});
    k.paint(k["hat_print"], 1.0);
}

void green_cap(const Kit& k) {
    // A trucker cap: a mesh back and a long brim tipped up, with rows of stitching.
    const Tone t = k.tone("hat_green");
    cap(k, t, Brim::kLong, [&] {
        k.blob({{-30, -30}, {-6, -36}, {-5, -22}, {-7, -6}, {-30, -4}});
        k.fill(k["hat_blank"]);
        // The mesh: a net of fine dark threads, crossing on the slant.
        cairo_save(k.cr);
        k.blob({{-30, -30}, {-6, -36}, {-5, -22}, {-7, -6}, {-30, -4}});
        cairo_clip(k.cr);
        for (double x = -60; x < 0; x += 3.4) {
            k.curve({{x, -2}, {x + 34, -38}});
            k.curve({{x + 34, -2}, {x, -38}});
        }
        k.stroke(k.line(), 0.9);
        cairo_restore(k.cr);
        k.curve({{-4, -35}, {-4.5, -22}, {-7, -9}});
        k.stroke(k.line(), 1.6);
    });
    for (const double dy : {0.0, 1.8}) {
        k.stitches([&] { k.curve({{16, -15.3 + dy}, {30, -17.5 + dy}, {46, -19.5 + dy}}); }, t.light);
    }
}

void yellow_cap(const Kit& k) {
    // Made of caps: a crimped bottle cap for a badge, and the brim flipped up.
    const Tone t = k.tone("hat_yellow");
    cap(k, t, Brim::kFlipped);
    pen::star(k.cr, {9, -22}, 7, 6, 14);
    k.paint(k.tone("hat_steel"), {}, kFineLine);
    k.oval({9, -22}, 4, 4);
    k.paint(k.tone("hat_red"), {}, 1.0);
    k.shine({7.5, -23.5}, 1.6, 1, -0.6);
}

void blank_cap(const Kit& k) {
    // Waiting for ink: an empty label patch and a flat snapback brim with its sticker still on.
    const Tone t = k.tone("hat_blank");
    cap(k, t, Brim::kFlat);
    k.oval({33, -15.6}, 3.4, 2.2);
    k.paint(k["hat_gold"], 1.0);
    pen::rounded_rect(k.cr, 1, -27, 17, -17, 2);
    k.fill(k["panel_light"]);
    k.stitches([&] { pen::rounded_rect(k.cr, 2, -26, 16, -18, 1.5); }, k["hat_print"]);
}

void dark_cap(const Kit& k) {
    // Worn backwards, with a lightning bolt and the strap's gap over the forehead.
    const Tone t = k.tone("hat_dark");
    brim(k, Brim::kBackwards, t);
    crown(k, t, [&] {
        k.blob({{12, -16}, {15, -22}, {20, -22}, {23, -15}});
        k.fill(k["fur"]);
        k.curve({{11.5, -14.5}, {15, -22.5}, {20, -22.5}, {23.5, -14}});
        k.stroke(k.line(), kFineLine);
    });
    k.poly({{-4, -31}, {-13, -21}, {-7.5, -21}, {-12, -12}, {-1.5, -24}, {-7, -24}, {-2, -31}});
    k.paint(k["hat_yellow"], 1.2);
}

void sunglasses_cap(const Kit& k) {
    // Radical: a neon cap with a zigzag, and black shades under it.
    const Tone t = k.tone("hat_teal");
    cap(k, t, Brim::kClassic, [&] {
        k.curve({{-26, -15}, {-18, -21}, {-11, -15}, {-3, -22}, {4, -15}, {11, -22}, {18, -15}, {24, -21}});
        k.stroke(k["hat_neon"], 2.6);
    });
    const Tone lens = k.tone("hat_shades");
    k.band([&] { k.curve({{-6, -6}, {0, -6.5}}); }, 1.6, lens.base);
    k.blob({{-0.5, -10.5}, {13, -11}, {12.5, 0}, {6, 4}, {0, 0}});
    k.blob({{14.5, -11}, {24, -10.5}, {23.5, -0.5}, {19, 3.5}, {15, 0}});
    k.paint(
        lens,
        [&] {
            k.curve({{2, -4}, {6, -7}});
            k.curve({{16.5, -4.5}, {19.5, -7}});
            k.stroke(k["hat_neon"].mix({1, 1, 1}, 0.5), 1.2);
        },
        1.8);
}

void sport_fan_cap(const Kit& k) {
    // Team stripes and a big foam hand on top, its number one finger held high.
    const Tone t = k.tone("hat_navy");
    cap(k, t, Brim::kClassic, [&] {
        for (const double x : {-9.0, 3.0}) {
            k.poly({{x, -40}, {x + 5, -40}, {x + 8, 0}, {x + 3, 0}});
            k.fill(k["hat_blank"]);
        }
    });
    const Tone foam = k.tone("hat_yellow");
    pen::rounded_rect(k.cr, -4.5, -45, 2.5, -30, 3.5);
    k.paint(foam, [&] { k.shine({-2, -41}, 1.2, 2.4, 0); });
    // The fist: three folded fingers in front of the raised one, the thumb across them.
    k.blob({{-4, -25}, {-5, -33}, {0, -36}, {5, -35}, {9, -32}, {10, -27}, {6, -24}});
    k.paint(foam, [&] {
        for (const double y : {-32.5, -29.0}) k.curve({{1, y - 1}, {6, y}, {9.5, y + 0.5}});
        k.stroke(foam.shade, 1.2);
    });
    k.band([&] { k.curve({{-3.5, -27}, {2, -26.5}, {6, -28}}); }, 2.4, foam.base, 1.1);
}

void bunny_cap(const Kit& k) {
    // A soft pink cap with a bunny's ears sewn on and its face on the front.
    const Tone t = k.tone("hat_pink");
    const Tone fur = k.tone("hat_bunny");
    for (const auto& [mid, lean] : {std::pair{Point{-15, -34}, -0.35}, std::pair{Point{7, -34.5}, 0.2}}) {
        k.oval(mid, 5.8, 10, lean);
        k.paint(fur, [&] {
            k.oval(mid + Point{0.4, 0.8}, 3, 7.4, lean);
            k.fill(k["ear_inner"]);
        });
    }
    cap(k, t, Brim::kShort, [&] {
        k.oval({3, -22}, 2, 1.5);
        k.oval({13, -22}, 2, 1.5);
        k.fill(k.line());
        k.poly({{7, -19}, {10, -19}, {8.5, -17}});
        k.fill(k["nose"]);
    });
}

void duck_cap(const Kit& k) {
    // The duck's bill is the brim; its eyes look out over the top.
    const Tone bill = k.tone("hat_bill");
    k.blob({{12, -17}, {28, -19}, {41, -17}, {45, -12.5}, {38, -10.5}, {26, -12}, {15, -12.8}});
    k.paint(bill, [&] {
        k.oval({33, -16.5}, 1.4, 0.8, 0.1);
        k.fill(bill.shade);
    });
    const Tone t = k.tone("hat_duck");
    k.blob({{-8, -33}, {-12, -39}, {-6, -38}, {-4, -42}, {-1, -35}});
    k.paint(t);
    crown(k, t, [&] {
        k.curve({{-27, -12}, {-18, -15}, {-9, -12}});
        k.stroke(t.shade, 1.4);
    });
    for (const Point eye : {Point{5, -25}, Point{14, -24}}) {
        k.oval(eye, 3.2, 3.6);
        k.paint(k["cream"], kFineLine);
        k.oval(eye + Point{1, 0.5}, 1.5, 1.9);
        k.fill(k["eye"]);
    }
}

void coppo(const Kit& k) {
    // A flat tweed cap that slopes down to a short stiff peak.
    const Tone t = k.tone("hat_khaki");
    k.blob({{14, -15.5}, {30, -15}, {33, -12.5}, {24, -11.5}, {15, -12.5}});
    k.paint(t);
    k.blob({{-24.2, -10.5},
            {-27, -18},
            {-23, -27},
            {-8, -31},
            {10, -27},
            {26, -17.5},
            {28, -13},
            {12, -13.8},
            {-2, -11},
            {-15, -7.5}});
    k.paint(t, [&] {
        // Herringbone checks.
        for (double x = -30; x < 30; x += 4) {
            k.curve({{x, -34}, {x + 8, -4}});
            k.curve({{x + 8, -34}, {x, -4}});
        }
        k.stroke(t.shade, 0.7);
        k.curve({{-24, -14}, {0, -19}, {26, -15}});
        k.stroke(k.line(), 1.3);
        k.shine({-10, -25}, 6, 2.2, -0.3);
    });
    k.oval({10, -24}, 1.6, 1.2);
    k.paint(k["hat_gold"], 1.0);
}

void propeller_cap(const Kit& k) {
    // A cheap gadget: coloured segments, a tin stalk and a propeller that spins as the cat runs.
    const std::vector<Point> dome = {{-24.5, -10.5}, {-26.5, -18}, {-19, -29}, {-4, -33.5}, {10, -31},
                                     {21, -22},      {24, -13},    {-2, -9},   {-15, -7}};
    const char* const segments[] = {"hat_red", "hat_yellow", "hat_blue", "hat_green"};
    k.blob(dome);
    k.paint(k.tone(segments[0]), [&] {
        for (int i = 1; i < 4; ++i) {
            const double x = -30 + i * 14;
            k.poly({{x, -40}, {x + 14, -40}, {x + 9, 0}, {x - 5, 0}});
            k.fill(k[segments[i]]);
        }
        k.shine({-12, -25}, 5, 2.5, -0.6);
    });
    k.band([&] { k.curve({{-2, -33}, {-2, -39}}); }, 1.6, k["hat_steel"]);
    // The blades, seen edge-on as they turn: each frame catches them at another angle.
    const double turn = k.frame() * std::numbers::pi / 6;
    for (const double a : {turn, turn + std::numbers::pi}) {
        const double reach = 11 * std::cos(a);
        k.blob({{-2, -40}, {-2 + reach, -41.5}, {-2 + reach * 1.1, -39.5}, {-2, -38.5}});
        k.paint(k["hat_red"], 1.2);
    }
    k.oval({-2, -40.5}, 2.2, 2.2);
    k.paint(k["hat_yellow"], 1.2);
}

}  // namespace artgen::hats
