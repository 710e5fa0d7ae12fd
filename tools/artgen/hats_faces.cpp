#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>
#include <vector>

#include "hat_designs.hpp"
#include "hat_parts.hpp"
#include "pen.hpp"

namespace artgen::hats {

namespace {

constexpr Colour kWhite{1, 1, 1};

// Where a pair of glasses sits: each lens round its eye, the near one larger, and the arm
// running back from the near lens towards the ear.
struct Lenses {
    double near_rx, near_ry, far_rx, far_ry;
    Point near() const { return kNearEye.at + Point{0, -0.5}; }
    Point far() const { return kFarEye.at + Point{0.8, -0.5}; }
    std::array<CatEye, 2> both() const { return {CatEye{near(), near_rx, near_ry}, CatEye{far(), far_rx, far_ry}}; }
};

void arm(const Kit& k, const Lenses& l, const Colour& c, double thickness) {
    k.band([&] { k.curve({l.near() + Point{-l.near_rx + 0.5, -1}, {-6, -5}, {-15, -7}}); }, thickness, c, 1.2);
}

void bridge(const Kit& k, const Lenses& l, const Colour& c, double thickness) {
    k.band(
        [&] {
            k.curve({l.near() + Point{l.near_rx - 1, -2}, {13.5, -5}, l.far() + Point{-l.far_rx + 1, -2}});
        },
        thickness, c, 1.2);
}

// Cuts shapes out of what was drawn since push_group(), so the cat's own eyes show through a mask.
void cut(const Kit& k, const std::function<void()>& holes) {
    cairo_set_operator(k.cr, CAIRO_OPERATOR_CLEAR);
    holes();
    cairo_fill(k.cr);
    cairo_set_operator(k.cr, CAIRO_OPERATOR_OVER);
}

void eye_holes(const Kit& k, double grow) {
    for (const CatEye& e : {kNearEye, kFarEye}) k.oval(e.at, e.rx + grow, e.ry + grow);
}

}  // namespace

void hair_stache(const Kit& k) {
    // A man of hair: bushy brows, a handlebar moustache and a full beard from ear to ear.
    const Tone hair = k.tone("hat_hair");
    inside_head(k, [&] {
        k.blob({{-3, -3}, {1, 9}, {9, 13}, {16.3, 13.5}, {23, 11.5}, {29, 5}, {34, 30}, {-6, 30}, {-8, 6}});
        k.paint(hair, [&] {
            for (double x = -4; x < 28; x += 3.5) k.curve({{x, 14 - std::abs(x - 12) * 0.2}, {x + 1, 22}});
            k.stroke(hair.shade, 1.0);
        });
    });
    for (const double side : {-1.0, 1.0}) {
        const Point root = kNose + Point{0, 3.5};
        k.blob({root + Point{0, -1.8}, root + Point{side * 7, -1}, root + Point{side * 12, -3.5},
                root + Point{side * 13, -6}, root + Point{side * 12.5, -1}, root + Point{side * 7, 3},
                root + Point{0, 2.5}});
        k.paint(hair, [&] { k.shine(root + Point{side * 5, -0.5}, 3, 0.8, 0); });
    }
    for (const auto& [at, r] :
         {std::pair{kNearEye.at + Point{-0.5, -9.5}, 5.5}, std::pair{kFarEye.at + Point{0.5, -9}, 4.3}}) {
        k.blob({at + Point{-r, 1.5}, at + Point{-r * 0.4, -1.8}, at + Point{r * 0.5, -1.6}, at + Point{r, 0.8},
                at + Point{0, 0.8}});
        k.paint(hair, {}, kFineLine);
    }
}

void uncool_glasses(const Kit& k) {
    // Big square frames, too thick by half, mended in the middle with a strip of tape.
    const Lenses l{7.4, 7, 5.8, 6.6};
    const Colour& frame = k["hat_hair"];
    arm(k, l, frame, 2.2);
    for (const auto& [at, rx, ry] : l.both()) {
        const auto lens = [&] { pen::rounded_rect(k.cr, at.x - rx, at.y - ry, at.x + rx, at.y + ry, 2.2); };
        lens();
        k.fill(k["hat_lens"], 0.25);
        lens();
        k.stroke(k.line(), 4.2);
        lens();
        k.stroke(frame.mix(kWhite, 0.25), 2);
        k.curve({at + Point{-rx + 2, -ry + 4}, at + Point{-rx + 4, -ry + 2}});
        k.stroke(kWhite, 1.2);
    }
    pen::rounded_rect(k.cr, 12.2, -8, 15.8, -1.5, 0.6);
    k.paint(k["hat_blank"], 1.0);
    k.curve({{12.6, -6}, {15.4, -5.5}});
    k.curve({{12.6, -3.8}, {15.4, -3.3}});
    k.stroke(k["hat_print"], 0.6);
}

void impressed_face(const Kit& k) {
    // Deeply unimpressed: heavy lids halfway down both eyes, one brow up, a flat mouth.
    const Colour& fur = k["fur"];
    inside_head(k, [&] {
        for (const auto& [at, rx, ry] : {kNearEye, kFarEye}) {
            cairo_save(k.cr);
            cairo_rectangle(k.cr, at.x - rx - 2, at.y - ry - 2, 2 * rx + 4, ry + 2.4);
            cairo_clip(k.cr);
            k.oval(at, rx + 1.2, ry + 1.2);
            k.fill(fur);
            cairo_restore(k.cr);
            k.curve({at + Point{-rx - 1, 0.6}, at + Point{0, 0.2}, at + Point{rx + 1, 0.4}});
            k.stroke(k.line(), 1.8);
        }
        // A flat line where the smile was.
        k.oval({16.3, 11.8}, 5.8, 2.6);
        k.fill(k["cream"]);
        k.curve({{12, 11.5}, {16.3, 11.8}, {20.5, 11.3}});
        k.stroke(k.line(), 1.5);
        // Bags under the eyes.
        k.curve({kNearEye.at + Point{-3, 4.6}, kNearEye.at + Point{0, 5.6}, kNearEye.at + Point{3, 4.8}});
        k.stroke(k["fur_shade"], 1.1);
    });
    k.curve({kNearEye.at + Point{-4, -9.5}, kNearEye.at + Point{0, -11.5}, kNearEye.at + Point{4, -10}});
    k.curve({kFarEye.at + Point{-3, -8.2}, kFarEye.at + Point{3, -8.6}});
    k.stroke(k.line(), 1.8);
}

void pinehattle(const Kit& k) {
    // The leafy crown of a pineapple sprouting from the top of the head, spiky as a haircut.
    const Tone leaf = k.tone("hat_leaf");
    const struct {
        double angle, length, width;
    } leaves[] = {{-1.1, 17, 4.6},  {1.0, 17, 4.6},   {-0.72, 21, 5}, {0.62, 21, 5},
                  {-0.36, 24, 5.2}, {0.3, 23.5, 5.2}, {0.0, 25, 5.4}};
    const Point root{1, -20};
    for (const auto& l : leaves) {
        const Point dir{std::sin(l.angle), -std::cos(l.angle)};
        const Point side{-dir.y, dir.x};
        const Point tip = root + dir * l.length;
        k.blob({root + side * l.width, root + dir * (l.length * 0.55) + side * (l.width * 0.7), tip,
                root + dir * (l.length * 0.55) - side * (l.width * 0.7), root - side * l.width});
        k.paint(leaf, [&] {
            k.curve({root, tip - dir * 2});
            k.stroke(leaf.shade, 0.9);
        });
    }
    // The stub of fruit the leaves grow from, criss-crossed like its skin.
    k.blob({{-11, -16}, {-9, -24}, {1, -27}, {11, -24}, {13, -16.5}, {1, -14.5}});
    k.paint(k.tone("hat_yellow"), [&] {
        for (double x = -14; x < 16; x += 4.5) {
            k.curve({{x, -28}, {x + 6, -14}});
            k.curve({{x + 6, -28}, {x, -14}});
        }
        k.stroke(k["hat_bill"], 1.0);
    });
}

void cool_shades(const Kit& k) {
    // Wrap-around shades, pointed at the ends, a sunset fading across the lenses.
    const Colour& frame = k["hat_shades"];
    k.band([&] { k.curve({{-1, -6}, {-8, -6.5}, {-16, -7.5}}); }, 2, frame, 1.2);
    const std::vector<Point> glass = {{-2, -10.5}, {12.5, -9}, {14.5, -6}, {16, -9}, {26, -11.5}, {25, -3},
                                      {20, 2},     {15, -1},   {12, 2.5},  {4, 3},   {-1, -2}};
    k.blob(glass);
    cairo_pattern_t* sunset = cairo_pattern_create_linear(0, -11, 0, 3);
    const Colour top = k["hat_shades"], low = k["hat_neon"];
    cairo_pattern_add_color_stop_rgb(sunset, 0.1, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sunset, 1, low.r, low.g, low.b);
    cairo_set_source(k.cr, sunset);
    cairo_fill_preserve(k.cr);
    cairo_pattern_destroy(sunset);
    k.stroke(k.line(), 2.2);
    k.curve({{2, -3}, {8, -8}});
    k.curve({{5, 0}, {10, -5}});
    k.curve({{18, -3}, {22, -8}});
    k.stroke(kWhite, 1.1);
    k.sparkle({26, -12}, 3.4);
}

void curly_hair(const Kit& k) {
    // A mop of curls on top, one of them falling over the forehead.
    const Tone hair = k.tone("hat_hair");
    std::vector<pen::Circle> mop;
    for (const Point& at : {Point{-18, -20}, Point{-12, -26}, Point{-4, -29}, Point{5, -29}, Point{13, -25},
                            Point{18, -18}, Point{-14, -16}, Point{-6, -20}, Point{4, -21}, Point{12, -17}})
        mop.push_back({at, 5.2});
    pen::cloud(k.cr, mop, hair.base, k.line(), kLine);
    for (const Point& at :
         {Point{-15, -21}, Point{-6, -26}, Point{4, -25}, Point{12, -21}, Point{-8, -16}, Point{3, -17}}) {
        cairo_new_sub_path(k.cr);
        cairo_arc(k.cr, at.x, at.y, 2.4, 0.3, 1.7 * std::numbers::pi);
    }
    k.stroke(hair.light, 1.2);
    k.band([&] { k.curve({{10, -15}, {14, -12}, {12, -9.8}, {10, -11.5}}); }, 1.8, hair.base, 1.2);
}

void face_scarf(const Kit& k) {
    // A dark cloth over the snout, knotted behind the head: only the eyes show.
    const Tone t = k.tone("hat_black");
    const double flap = std::sin(k.frame() * std::numbers::pi / 3);
    for (const Point& tip : {Point{-35, 5 + flap}, Point{-33, 10 - flap}}) {
        k.blob({{-23, 4}, tip + Point{0, -1.6}, tip + Point{0, 1.6}, {-23, 8}});
        k.paint(t);
    }
    lower_face(k, [&] {
        k.paint(t, [&] {
            k.curve({{-4, 10}, {10, 12}, {26, 9}});
            k.curve({{0, 15}, {12, 17}, {24, 14}});
            k.stroke(t.light, 1.0);
        });
    });
    // The knot is the highest thing but the mask's top edge: the tails flap below it.
    k.oval({-22.5, 4.5}, 3.4, 3.6);
    k.paint(t);
}

void bowtie(const Kit& k) {
    // A spotted red bow tie at the throat, under the chin.
    const Tone t = k.tone("hat_red");
    // It sits back at the throat: under the snout there is only air between the chin and the chest.
    const Point knot{-4, 22};
    for (const double side : {-1.0, 1.0}) {
        const double lift = side > 0 ? 1.5 : 0;
        k.blob({knot, knot + Point{side * 8, -6.5 - lift}, knot + Point{side * 10, -1 - lift},
                knot + Point{side * 9, 5 - lift}, knot + Point{side * 1, 1.5}});
        k.paint(t, [&] {
            for (const Point& dot : {Point{4, -2.5}, Point{7, 1.5}, Point{7.5, -3.5}}) {
                k.oval(knot + Point{side * dot.x, dot.y - lift}, 1.1, 1.1);
            }
            k.fill(k["hat_blank"]);
        });
    }
    k.oval(knot + Point{0, 0.3}, 3.2, 3.6);
    k.paint(t, {}, kFineLine);
}

void nerd_goggles(const Kit& k) {
    // Brass-rimmed goggles with thick magnifying lenses, on a strap round the head.
    const Lenses l{6.8, 7.2, 5.4, 6.8};
    const Tone brass = k.tone("hat_brass");
    k.band([&] { k.curve({l.near() + Point{-l.near_rx, -1}, {-10, -6}, {-24, -9}}); }, 3.4, k["hat_dark"], 1.2);
    bridge(k, l, brass.base, 2.2);
    for (const auto& [at, rx, ry] : l.both()) {
        k.oval(at, rx + 1.8, ry + 1.8);
        k.paint(brass, {}, kLine);
        k.oval(at, rx - 0.6, ry - 0.6);
        k.fill(k["hat_lens"], 0.45);
        k.oval(at, rx - 0.6, ry - 0.6);
        k.stroke(k.line(), 1.3);
        k.oval(at, rx * 0.6, ry * 0.6);
        k.stroke(kWhite, 0.9);
        k.shine(at + Point{-rx * 0.4, -ry * 0.45}, rx * 0.3, ry * 0.18);
        // Rivets round the rim.
        for (const double a : {0.25, 1.8, 3.4, 4.9})
            k.oval(at + Point{std::cos(a) * (rx + 0.6), std::sin(a) * (ry + 0.6)}, 0.6, 0.6);
        k.fill(brass.light);
    }
}

void swim_goggles(const Kit& k) {
    // Tinted swimming goggles on a thin rubber strap, pulled tight.
    const Lenses l{5.8, 5.4, 4.6, 5};
    const Tone blue = k.tone("hat_ice");
    k.band([&] { k.curve({l.near() + Point{-l.near_rx, 0}, {-10, -4}, {-25, -5}}); }, 1.6, blue.shade, 1.0);
    k.band(
        [&] {
            k.curve({l.near() + Point{l.near_rx - 1, 0.5}, {13.5, -1.5}, l.far() + Point{-l.far_rx + 1, 0.5}});
        },
        1.2, blue.shade, 1.0);
    for (const auto& [at, rx, ry] : l.both()) {
        k.oval(at, rx + 1.4, ry + 1.2, 0.15);
        k.paint(blue, {}, kLine);
        k.oval(at, rx - 0.4, ry - 0.6, 0.15);
        k.fill(k["hat_ice"].mix(kWhite, 0.35), 0.6);
        k.shine(at + Point{-rx * 0.35, -ry * 0.35}, rx * 0.35, ry * 0.2);
    }
}

void toilet_paper(const Kit& k) {
    // A roll parked on top of the head, a torn-off length of it draped down over the back.
    const Tone paper = k.tone("hat_blank");
    // The strip: a band of even width along its middle line, the end torn straight across.
    const std::vector<Point> middle = {{-3, -24}, {-11, -21.5}, {-17, -16}, {-20, -9}, {-20.5, -3}};
    constexpr double kHalf = 3.2;
    std::vector<Point> edge, other;
    for (std::size_t i = 0; i < middle.size(); ++i) {
        const Point along = middle[std::min(i + 1, middle.size() - 1)] - middle[i > 0 ? i - 1 : 0];
        const double len = std::hypot(along.x, along.y);
        const Point across{-along.y / len * kHalf, along.x / len * kHalf};
        edge.push_back(middle[i] + across);
        other.insert(other.begin(), middle[i] - across);
    }
    edge.insert(edge.end(), other.begin(), other.end());
    k.poly(edge);
    k.paint(
        paper,
        [&] {
            for (std::size_t i = 1; i + 1 < middle.size(); ++i) {
                const Point a = edge[i], b = edge[edge.size() - 1 - i];
                k.stitches([&] { k.curve({a, b}); }, k["hat_print"], 0.8);
            }
        },
        kFineLine);
    k.blob({{-9, -22}, {-10, -37}, {8, -37}, {9, -22}, {0, -19}});
    k.paint(paper, [&] {
        for (const double y : {-32.0, -27.0}) k.curve({{-12, y}, {0, y + 2.5}, {12, y}});
        k.stroke(paper.shade, 0.9);
    });
    k.oval({-0.5, -37}, 9, 3.2);
    k.paint(
        paper,
        [&] {
            k.oval({-0.5, -37}, 3.4, 1.4);
            k.fill(k["hat_kraft"]);
        },
        kLine);
}

void skull_mask(const Kit& k) {
    // A bone-white skull over the face: sockets round the eyes, a nose hole, a row of teeth. It is
    // pressed to the face, so it ends where the head does.
    const Tone bone = k.tone("hat_bone");
    cairo_push_group(k.cr);
    inside_head(k, [&] {
        k.blob({{-4, -10}, {6, -17}, {19, -16}, {27, -8}, {30, 4}, {26, 12}, {14, 16}, {4, 13}, {-3, 6}});
        k.paint(bone, [&] {
            k.curve({{2, -14}, {10, -16}});
            k.stroke(bone.shade, 1.0);
        });
    });
    eye_holes(k, 1.8);
    k.fill(k.line());
    cut(k, [&] { eye_holes(k, 0); });
    k.poly({{14.5, 4}, {18, 4}, {16.3, 7.5}});
    k.fill(k.line());
    k.blob({{9, 10}, {23, 9.5}, {22, 14}, {10, 14.5}});
    k.paint(k["hat_blank"], 1.2);
    for (double x = 12; x < 22; x += 2.6) k.curve({{x, 9.8}, {x, 14.3}});
    k.stroke(k.line(), 0.9);
    cairo_pop_group_to_source(k.cr);
    cairo_paint(k.cr);
}

void sad_mask(const Kit& k) {
    // A carved wooden mask with a long sad face, tied on with a cord.
    const Tone wood = k.tone("hat_wood");
    k.band([&] { k.curve({{-2, -4}, {-12, -6}, {-24, -5}}); }, 1.4, k["hat_straw"], 1.0);
    cairo_push_group(k.cr);
    // Broad at the brow and narrowing to the chin, so it stays on the face.
    k.blob({{13, -16.5},
            {24, -13},
            {28.5, -3},
            {26, 7},
            {19, 13.5},
            {12, 15},
            {5, 12.5},
            {-1.5, 4},
            {-2.5, -7},
            {3, -14}});
    k.paint(wood, [&] {
        for (const double dx : {-8.0, -3.0, 4.0, 9.0}) k.curve({{13 + dx, -16}, {13 + dx * 1.2, 1}, {13 + dx, 18}});
        k.stroke(wood.shade, 0.8);
        k.shine({5, -9}, 4, 2, -0.6);
    });
    cut(k, [&] { eye_holes(k, 0.6); });
    eye_holes(k, 0.6);
    k.stroke(k.line(), 1.6);
    // Brows slanting up in the middle and a drooping mouth, cut deep.
    k.curve({kNearEye.at + Point{-4, -8}, kNearEye.at + Point{4, -10.5}});
    k.curve({kFarEye.at + Point{-3, -10.5}, kFarEye.at + Point{3, -8.5}});
    k.stroke(k.line(), 1.8);
    k.curve({{8, 11.5}, {13.5, 8}, {19, 11.5}});
    k.stroke(k.line(), 2.2);
    k.oval({13, -13.5}, 2, 1.5);
    k.paint(wood.shade, 1.0);
    cairo_pop_group_to_source(k.cr);
    cairo_paint(k.cr);
}

void cloud(const Kit& k) {
    // A small cloud that sits on the head and keeps the sun off it, grey underneath, dripping a little.
    const Colour& white = k["hat_cloud"];
    const std::vector<pen::Circle> puffs = {{{-10, -27}, 6.5}, {{-1, -32}, 8}, {{10, -28}, 6.5}, {{-16, -21}, 5},
                                            {{17, -21}, 5},    {{-5, -22}, 6}, {{6, -22}, 6}};
    for (const Point at : {Point{-7, -14}, Point{9, -14.5}}) {
        k.blob({at + Point{0, -3.4}, at + Point{1.6, 0.4}, at + Point{0, 1.8}, at + Point{-1.6, 0.4}});
        k.paint(k["hat_rain"], 1.0);
    }
    pen::cloud(k.cr, puffs, white, k.line(), kLine);
    cairo_save(k.cr);
    for (const pen::Circle& c : puffs) k.oval(c.centre, c.r, c.r);
    cairo_clip(k.cr);
    for (const pen::Circle& c : puffs) k.oval(c.centre + Point{0, 5.5}, c.r, c.r * 0.6);
    k.fill(k["hat_steel"], 0.55);
    cairo_restore(k.cr);
    k.shine({-4, -35}, 3, 1.4, -0.2);
    k.shine({-13, -30}, 2, 1, -0.4);
}

void band_aid(const Kit& k) {
    // Two plasters stuck on crosswise, as on any bumped head.
    const Tone plaster = k.tone("hat_plaster");
    for (const double angle : {0.6, -0.6}) {
        cairo_save(k.cr);
        cairo_translate(k.cr, -9, -12.5);
        cairo_rotate(k.cr, angle);
        pen::rounded_rect(k.cr, -10.5, -3, 10.5, 3, 3);
        k.paint(
            plaster,
            [&] {
                cairo_rectangle(k.cr, -3.5, -3, 7, 6);
                k.fill(plaster.light.mix(kWhite, 0.4));
                for (const double x : {-7.5, -5.8, 5.8, 7.5}) k.oval({x, 0}, 0.45, 0.45);
                k.fill(plaster.shade);
            },
            kFineLine);
        cairo_restore(k.cr);
    }
}

}  // namespace artgen::hats
