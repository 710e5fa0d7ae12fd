#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "hat_designs.hpp"
#include "hat_parts.hpp"
#include "pen.hpp"
#include "rng.hpp"

namespace artgen::hats {

namespace {

// A question mark of strokes, for the mystery hood (no font is needed for one glyph).
void question_mark(const Kit& k, Point at, double size, const Colour& fill) {
    const auto path = [&] {
        cairo_new_sub_path(k.cr);
        cairo_arc(k.cr, at.x, at.y - size * 0.45, size * 0.32, -std::numbers::pi * 0.95, std::numbers::pi * 0.3);
        const Point hook = at + Point{size * 0.2, -size * 0.2};
        cairo_curve_to(k.cr, hook.x, hook.y + size * 0.05, at.x, at.y, at.x, at.y + size * 0.15);
    };
    k.band(path, size * 0.2, fill, 1.2);
    k.oval(at + Point{0, size * 0.45}, size * 0.13, size * 0.13);
    k.paint(fill, 1.2);
}

}  // namespace

void top_hat(const Kit& k) {
    // Tall and black, sat well down on the head, with a red band.
    const Tone felt = k.tone("hat_felt");
    k.oval({0, -18}, 24, 7);
    k.paint(felt, [&] { k.shine({-11, -20.5}, 9, 1.6, 0); });
    k.blob({{-13.5, -19}, {-14.5, -42}, {13.5, -42.5}, {12.5, -19.5}, {0, -16.5}});
    k.paint(felt, [&] {
        k.poly({{-20, -27}, {20, -27}, {20, -20}, {-20, -20}});
        k.fill(k["hat_band"]);
        k.curve({{-20, -27}, {20, -27}});
        k.stroke(k.line(), 1.2);
        k.poly({{-10, -40}, {-6.5, -40}, {-6.5, -28.5}, {-10, -28.5}});
        k.fill(felt.light, 0.6);
    });
    k.oval({-0.5, -42}, 14, 2.4);
    k.paint(felt.light.mix(felt.base, 0.5), kFineLine);
}

void bucket_hat(const Kit& k) {
    // A soft hat with its brim turned down all round, stitched in rings.
    const Tone t = k.tone("hat_khaki");
    k.blob({{-33, -15},
            {-22, -19},
            {0, -21},
            {24, -21},
            {35, -17},
            {31, -13},
            {12, -10.5},
            {-3, -8.5},
            {-20, -10.5},
            {-30, -12.5}});
    k.paint(t, [&] {
        k.stitches([&] { k.curve({{-30, -14.5}, {-16, -13}, {-3, -11.5}, {12, -13}, {31, -15.5}}); }, t.shade, 0.9);
    });
    k.blob({{-22, -17}, {-22, -29}, {-12, -35}, {4, -36}, {17, -31}, {21, -19}, {0, -16.5}});
    k.paint(t, [&] {
        k.curve({{-22, -20}, {0, -19.5}, {21, -21}});
        k.stroke(t.shade, 2.2);
        k.stitches([&] { k.curve({{-21, -23}, {0, -23}, {20, -24}}); }, t.shade, 0.9);
        k.shine({-10, -30}, 6, 2, -0.3);
    });
}

void farm_hat(const Kit& k) {
    // A straw hat with a frayed brim and a stick tucked in its band.
    const Tone straw = k.tone("hat_straw");
    constexpr Point kBrim{0, -21.5};
    constexpr double kRx = 32, kRy = 11.5;
    Rng rng(0x57ea);
    for (double a = 0; a < 2 * std::numbers::pi; a += 0.2) {
        const Point edge = kBrim + Point{kRx * std::cos(a), kRy * std::sin(a)};
        const Point end = edge + Point{std::cos(a), std::sin(a) * 0.4} * rng.uniform(1.5, 3.5);
        // Only the back and the sides fray: a straw poking down in front would hang in the cat's eyes.
        if (std::sin(a) > 0.6) continue;
        cairo_move_to(k.cr, edge.x, edge.y);
        cairo_line_to(k.cr, end.x, end.y);
    }
    k.stroke(straw.shade, 1.2);
    k.oval(kBrim, kRx, kRy);
    k.paint(straw, [&] {
        for (const double r : {0.55, 0.75, 0.92}) k.oval(kBrim, kRx * r, kRy * r);
        k.stroke(straw.shade, 0.9);
    });
    k.blob({{-17, -21}, {-18, -33}, {-8, -38}, {-1, -35}, {7, -38}, {17, -34}, {17, -21}, {0, -19}});
    k.paint(straw, [&] {
        for (double y = -37; y < -19; y += 3) k.curve({{-20, y}, {0, y + 1}, {20, y}});
        k.stroke(straw.shade, 0.8);
        k.blob({{-19, -26}, {0, -24}, {19, -26.5}, {19, -21}, {0, -19}, {-19, -21}});
        k.fill(k["hat_red"]);
    });
    k.band([&] { k.curve({{8, -24}, {16, -34}, {19, -41}}); }, 1.8, k["wood_dark"], 1.2);
    k.band([&] { k.curve({{15, -33}, {20, -35.5}}); }, 1.2, k["wood_dark"], 1.0);
}

void newspaper_hat(const Kit& k) {
    // Folded from today's paper: a peaked hat with a turned-up band, its print still showing.
    const Tone paper = k.tone("hat_paper");
    const Colour& ink = k["hat_print"];
    k.poly({{-27, -17}, {-1, -44}, {26, -19}});
    k.paint(paper, [&] {
        k.poly({{-11, -33}, {4, -37}, {5, -31}, {-10, -28}});
        k.fill(ink, 0.8);
        for (double y = -26; y < -17; y += 2.6) {
            k.curve({{-18, y + 1}, {-3, y - 1.5}});
            k.curve({{2, y - 1.5}, {18, y}});
        }
        k.stroke(ink, 1.0);
        k.curve({{-1, -44}, {0, -22}});
        k.stroke(paper.shade, 1.0);
    });
    k.poly({{-27, -21.5}, {0, -23.5}, {26, -22}, {25, -16.5}, {13, -13}, {0, -11.5}, {-13, -12}, {-26, -16}});
    k.paint(paper, [&] {
        for (double x = -22; x < 24; x += 7) {
            k.curve({{x, -20}, {x + 4, -20.5}});
            k.curve({{x, -16.5}, {x + 5, -17}});
        }
        k.stroke(ink, 1.0);
    });
}

void party_hat(const Kit& k) {
    // A striped cone with a pom-pom and a frill round its rim.
    const Tone t = k.tone("hat_party");
    k.poly({{-21, -19}, {3, -40}, {22, -21}});
    k.paint(t, [&] {
        for (int i = 0; i < 4; ++i) {
            const double y = -23 - i * 5.5;
            k.poly({{-30, y}, {30, y - 6}, {30, y - 3}, {-30, y + 3}});
        }
        k.fill(k["hat_yellow"]);
        for (const Point& dot : {Point{-8, -23}, Point{8, -27}, Point{-1, -32}}) k.oval(dot, 1.4, 1.4);
        k.fill(k["hat_blank"]);
    });
    pen::cloud(k.cr, {{{3, -39.5}, 3.6}, {{0.8, -40.5}, 2.2}, {{5.2, -40.5}, 2.2}}, k["hat_yellow"], k.line(), kLine);
    // The frill sags in the middle, where the hat sits on the crown of the head.
    std::vector<pen::Circle> frill;
    for (int i = 0; i <= 10; ++i) {
        const double x = -23 + i * 4.6, t2 = (x + 1) / 24;
        frill.push_back({{x, -22 + 4 * (1 - t2 * t2) + 0.8 * std::sin(i * 1.7)}, 3.6});
    }
    pen::cloud(k.cr, frill, k["hat_blue"], k.line(), kLine);
}

void paper_crown(const Kit& k) {
    // Gold, but plainly paper: folded points, creases, a strip of tape, crayon jewels.
    const Tone paper = k.tone("hat_gold");
    k.poly({{-25, -15},
            {-28, -33},
            {-17, -24},
            {-9, -41},
            {0, -26},
            {9, -42},
            {17, -25},
            {26, -36},
            {24.5, -15},
            {13, -12},
            {0, -10.5},
            {-13, -12}});
    k.paint(paper, [&] {
        k.curve({{-9, -41}, {-5, -11}});
        k.curve({{9, -42}, {9, -11}});
        k.stroke(paper.shade, 1.0);
        for (double x = -26; x < 26; x += 2.5) k.curve({{x, -14}, {x + 6, -22}});
        k.stroke(paper.light, 0.8);
        // A scribbled star in felt pen, for the flourish.
        pen::star(k.cr, {-19, -22}, 3.6, 1.6, 5);
        k.stroke(k["hat_red"], 0.9);
    });
    // Crayon jewels, coloured a little outside their lines.
    const char* const colours[] = {"rarity_unique", "hat_red", "rarity_epic"};
    for (int i = 0; i < 3; ++i) {
        const Point at{-9 + i * 10.0, -16.0 - i * 0.5};
        k.oval(at, 3.4, 3);
        k.paint(k[colours[i]], 1.2);
        k.oval(at + Point{0.8, 0.6}, 3.4, 3);
        k.stroke(k[colours[i]], 0.8);
    }
    // A strip of tape holding the ends together, its edges torn.
    k.poly({{18, -31}, {25, -32}, {24.5, -28}, {25.5, -24}, {18.5, -23}, {19, -27}});
    k.fill(k["hat_blank"], 0.75);
    k.sparkle({-14, -40}, 2.6);
    k.sparkle({27, -39}, 2.6);
}

void quillmar_hat(const Kit& k) {
    // An artist's velvet beret, worn with a flourish: gold piping, a jewelled brooch and a long quill.
    const Tone velvet = k.tone("hat_velvet");
    const Tone plume = k.tone("hat_plume");
    k.blob({{-23.5, -13},
            {-31, -20},
            {-26, -31},
            {-8, -36},
            {14, -34},
            {27, -25},
            {26, -16},
            {14, -14},
            {-4, -12},
            {-15, -9.5}});
    k.paint(velvet, [&] {
        k.shine({-12, -29}, 9, 2.6, -0.2);
        k.curve({{-28, -17}, {-4, -25}, {26, -22}});
        k.stroke(velvet.shade, 1.2);
    });
    k.band([&] { k.curve({{-23, -13}, {-14, -11}, {-4, -12.5}, {14, -14.5}, {25, -16.5}}); }, 2.2, k["hat_gold"], 1.2);
    k.oval({-1, -37.5}, 2.2, 2.2);
    k.paint(k["hat_gold"], 1.2);
    // The quill rises from the brooch and sweeps back over the crown.
    k.blob({{-4, -22}, {-10, -36}, {-22, -44}, {-34, -45}, {-26, -40}, {-14, -31}});
    k.paint(plume, [&] {
        k.curve({{-4, -23}, {-14, -37}, {-33, -44.5}});
        k.stroke(plume.shade, 1.1);
        for (double t = 0.15; t < 1; t += 0.14) {
            const Point on{-4 - 29 * t, -23 - 21 * t + 6 * t * (1 - t)};
            k.curve({on, on + Point{-2.5, 3}});
        }
        k.stroke(plume.shade, 0.8);
        k.oval({-31, -44}, 4.5, 2.2, 0.2);
        k.fill(k["rarity_unique"], 0.8);
    });
    pen::star(k.cr, {-2, -22}, 6, 3.4, 8);
    k.paint(k.tone("hat_gold"), {}, kFineLine);
    k.gem({-2, -22}, 3, k.tone("rarity_unique"));
    k.sparkle({20, -37}, 3.5);
}

void miner_helmet(const Kit& k) {
    // A hard hat with a ridge and a lamp that is on.
    const Tone t = k.tone("hat_yellow");
    cairo_pattern_t* glow = cairo_pattern_create_radial(19, -24, 3, 19, -24, 15);
    const Colour& lamp = k["hat_lamp"];
    cairo_pattern_add_color_stop_rgba(glow, 0, lamp.r, lamp.g, lamp.b, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 1, lamp.r, lamp.g, lamp.b, 0);
    cairo_set_source(k.cr, glow);
    k.oval({22, -24}, 15, 12);
    cairo_fill(k.cr);
    cairo_pattern_destroy(glow);
    k.blob({{-28.5, -16},
            {-14, -14.5},
            {6, -15.5},
            {26, -16.5},
            {27, -13},
            {6, -11.5},
            {-12, -9.5},
            {-19, -11},
            {-27, -14}});
    k.paint(t);
    k.blob({{-26, -13}, {-26.5, -22}, {-18, -31}, {-4, -35.5}, {10, -33}, {20, -26}, {22, -15}, {0, -13.5}});
    k.paint(t, [&] {
        k.curve({{-20, -30}, {-5, -36}, {10, -34}});
        k.curve({{-22, -28}, {-6, -33}, {8, -31}});
        k.stroke(t.shade, 1.6);
        k.shine({-14, -24}, 5, 2.6, -0.7);
    });
    k.band([&] { k.curve({{-24, -17}, {-6, -19}, {12, -22}}); }, 2, k["hat_dark"], 1.0);
    pen::rounded_rect(k.cr, 11, -30, 21, -19, 2.5);
    k.paint(k.tone("hat_steel"), {}, kFineLine);
    k.oval({19, -24.5}, 3.4, 4.2);
    k.paint(lamp, kFineLine);
    k.shine({18, -26}, 1.4, 1.8, 0);
}

void football_helmet(const Kit& k) {
    // A glossy shell over the whole head, a gold stripe down the middle, an ear hole and a face cage.
    const Tone shell = k.tone("hat_navy");
    const Colour& bar = k["hat_steel"];
    k.band(
        [&] {
            k.curve({{2, 3}, {18, 3.5}, {31, 3}});
            k.curve({{2, 10.5}, {16, 11.5}, {28, 10}});
            k.curve({{24, -1}, {25.5, 5}, {25, 10.5}});
        },
        2, bar, 1.2);
    k.blob({{-6, 17},
            {-17, 15},
            {-27, 6},
            {-29.5, -10},
            {-24, -26},
            {-9, -35.5},
            {8, -35},
            {21, -27},
            {26.5, -14},
            {16, -12},
            {4, -10.5},
            {-1, -5},
            {1, 4},
            {0, 12}});
    k.paint(shell, [&] {
        k.curve({{24, -16}, {10, -33}, {-8, -35}, {-24, -24}, {-30, -6}});
        k.stroke(k.line(), 7);
        k.curve({{24, -16}, {10, -33}, {-8, -35}, {-24, -24}, {-30, -6}});
        k.stroke(k["hat_gold"], 4.4);
        k.shine({-14, -18}, 7, 3, -0.7);
        k.shine({12, -25}, 3, 1.5, -0.3);
        // The jaw guard's pad.
        k.blob({{-9, 3}, {-2, 4}, {-2, 14}, {-10, 12}});
        k.fill(shell.shade);
    });
    k.oval({-13, 0}, 3.2, 3.6);
    k.paint(k["hat_dark"], kFineLine);
    pen::star(k.cr, {-16, -13}, 4.8, 2.1, 5);
    k.paint(k.tone("hat_blank"), {}, 1.2);
}

void mystery_hood(const Kit& k) {
    // Nobody knows what is under it: a hood of night sky with a gold trim and a gold question mark.
    const Tone t = k.tone("hat_mystery");
    k.blob({{-4, 20},
            {-18, 17},
            {-28, 7},
            {-31, -8},
            {-30, -26},
            {-38, -38},
            {-24, -37},
            {-10, -36},
            {6, -35.5},
            {19, -29},
            {26.5, -17},
            {24, -12},
            {8, -11.5},
            {-1, -6},
            {-3, 6}});
    k.paint(t, [&] {
        Rng rng(0x3fa1);
        for (int i = 0; i < 22; ++i) {
            const Point at{rng.uniform(-38, 26), rng.uniform(-38, 18)};
            pen::star(k.cr, at, rng.uniform(0.8, 1.8), 0.35, 4);
        }
        k.fill(k["sparkle"].mix({1, 1, 1}, 0.6));
        k.shine({-18, -24}, 5, 2, -0.8);
    });
    k.band(
        [&] {
            k.curve({{25, -14.5}, {12, -12}, {1.5, -8}, {-1.5, 2}, {-2.5, 12}, {-4, 18.5}});
        },
        2.6, k["hat_gold"], 1.2);
    question_mark(k, {-14, -14}, 15, k["hat_gold"]);
    k.sparkle({-38, -38}, 3.2);
}

void retro_hat(const Kit& k) {
    // Straight out of an old cartridge: a cap built of big square pixels in four colours, feather and all.
    constexpr std::string_view kRows[] = {
        ".............oo.......",  //
        "............owo.......",  //
        "......oooooowo........",  //
        "....ooLLPPPowoo.......",  //
        "...oLLPPPPPPowPo......",  //
        "..oLPPPPPPPPPoPPo.....",  //
        "..oPPPPPPPPPPPPPo.....",  //
        ".oPPPPPPPPPPPPPPPoooo.",  //
        ".oYYYYYYYYYYYYYYYDDDDo",  //
        ".oYYYYYYYYYYYYYYYooooo",  //
        "..oooooooooooooo......",  //
    };
    constexpr double kPixel = 3;
    constexpr Point kCorner{-27, -45};
    const Colour pixel = k["hat_pixel"];
    for (std::size_t row = 0; row < std::size(kRows); ++row)
        for (std::size_t col = 0; col < kRows[row].size(); ++col) {
            const char c = kRows[row][col];
            if (c == '.') continue;
            const Colour& colour = c == 'o'   ? k.line()
                                   : c == 'P' ? pixel
                                   : c == 'L' ? pixel.mix({1, 1, 1}, 0.45)
                                   : c == 'Y' ? k["hat_gold"]
                                   : c == 'D' ? pixel.mix(k.line(), 0.4)
                                              : k["hat_blank"];
            // A hair of overlap, so no seam of light shows between the squares.
            cairo_rectangle(k.cr, kCorner.x + col * kPixel - 0.05, kCorner.y + row * kPixel - 0.05, kPixel + 0.1,
                            kPixel + 0.1);
            k.fill(colour);
        }
}

void glitch_hat(const Kit& k) {
    // A cap that did not load right: sliced into bands that slip sideways a different way every
    // frame, its colours split apart, and stray blocks of broken pixels. The band it sits on stays
    // put, so the hat still rests on the head.
    Rng rng(0x61c4 + static_cast<std::uint64_t>(k.frame()));
    const auto cap = [&](const Colour& fill, double alpha) {
        k.blob({{-24, -10.5},
                {-27, -18},
                {-22, -28},
                {-8, -34},
                {8, -33},
                {20, -25},
                {24, -14},
                {40, -14},
                {44, -11},
                {20, -11},
                {0, -9},
                {-14, -6.5}});
        pen::colour(k.cr, fill, alpha);
        cairo_fill_preserve(k.cr);
        k.stroke(k.line(), kLine);
    };
    constexpr double kTop = -38, kSettled = -15, kBottom = -3, kSlice = 4.6;
    for (double y = kTop; y < kSettled; y += kSlice) {
        const double slip = (rng.uniform(0, 1) < 0.5 ? -1 : 1) * rng.uniform(2.5, 7);
        cairo_save(k.cr);
        cairo_rectangle(k.cr, -60, y, 120, kSlice);
        cairo_clip(k.cr);
        for (const auto& [name, dx] : {std::pair{"hat_glitch_cyan", -3.5}, std::pair{"hat_glitch_magenta", 3.5}}) {
            cairo_save(k.cr);
            cairo_translate(k.cr, slip + dx, 0);
            cap(k[name], 0.9);
            cairo_restore(k.cr);
        }
        cairo_translate(k.cr, slip, 0);
        // Now and then a whole band comes out in the wrong colour.
        const double wrong = rng.uniform(0, 1);
        cap(k[wrong < 0.15 ? "hat_glitch_magenta" : wrong < 0.3 ? "hat_glitch_cyan" : "hat_green"], 1);
        cairo_restore(k.cr);
    }
    cairo_save(k.cr);
    cairo_rectangle(k.cr, -60, kSettled, 120, kBottom - kSettled);
    cairo_clip(k.cr);
    cap(k["hat_green"], 1);
    cairo_restore(k.cr);
    for (int i = 0; i < 9; ++i) {
        const double x = std::round(rng.uniform(-24, 36)), y = std::round(rng.uniform(-36, -16));
        cairo_rectangle(k.cr, x, y, rng.between(2, 6), 2);
        k.fill(i % 2 == 0 ? k["hat_glitch_cyan"] : k["hat_glitch_magenta"]);
    }
}

void paper_bag(const Kit& k) {
    // A grocery bag pulled over the whole head: crumpled on top, eye holes torn out, a smile in
    // marker. Below the eyes it is drawn tight round the face, so it ends where the head does.
    const Tone kraft = k.tone("hat_kraft");
    cairo_push_group(k.cr);
    k.blob({{-3, 18.5},
            {-14, 15.5},
            {-20.5, 12},
            {-23, 6},
            {-29, -8},
            {-29, -24},
            {-23, -32},
            {-15, -34},
            {-9, -31},
            {-2, -35},
            {7, -31},
            {17, -34},
            {26, -27},
            {28.5, -12},
            {25, 3},
            {20, 12},
            {10, 17.5}});
    k.paint(kraft, [&] {
        for (const double x : {-20.0, 19.0}) k.curve({{x, -30}, {x + 1, 10}});
        k.stroke(kraft.shade, 1.2);
        k.curve({{-26, -25}, {-10, -27}, {6, -26}, {26, -24}});
        k.stroke(kraft.shade, 1.0);
        k.curve({{6, 9}, {14, 13}, {22, 8}});
        k.stroke(k.line(), 1.6);
    });
    // Tear the eye holes out of the bag.
    const auto holes = [&] {
        k.oval(kNearEye.at + Point{0, 0.5}, 6.2, 7.4);
        k.oval(kFarEye.at + Point{0.5, 0.5}, 5, 7);
    };
    cairo_set_operator(k.cr, CAIRO_OPERATOR_CLEAR);
    holes();
    cairo_fill(k.cr);
    cairo_set_operator(k.cr, CAIRO_OPERATOR_OVER);
    holes();
    k.stroke(k.line(), 1.6);
    cairo_pop_group_to_source(k.cr);
    cairo_paint(k.cr);
}

}  // namespace artgen::hats
