#include "logo.hpp"

#include <cmath>
#include <functional>
#include <vector>

#include "lettering.hpp"
#include "pen.hpp"

namespace artgen {

namespace {

constexpr std::u32string_view kTitle = U"Whisker Dash";
constexpr std::size_t kEared = 8;  // the D
constexpr double kCapHeight = 44;
constexpr double kWidth = 380;  // leaves room on the right for the tail
constexpr Point kMiddle{204, 76};
constexpr double kLine = 4.2;
constexpr double kExtrude = 5;

// Each letter hops a little off the line and leans, alternately, so the word bounces.
struct Hop {
    double rise, lean;
};
Hop hop(std::size_t i) { return {2.6 * std::sin(i * 1.9 + 0.4), (i % 2 == 0 ? -1 : 1) * 0.045}; }

// Runs `each` with the drawing space set so that letter i's own path lands where it belongs.
void for_letters(cairo_t* cr, const Lettering& word, Point baseline, const std::function<void(std::size_t)>& each) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        const Hop h = hop(i);
        const Point m = word.letter_middle(i);
        cairo_save(cr);
        cairo_translate(cr, baseline.x + m.x, baseline.y + m.y - h.rise);
        cairo_rotate(cr, h.lean);
        cairo_translate(cr, -m.x, -m.y);
        each(i);
        cairo_restore(cr);
    }
}

void all_letters(cairo_t* cr, const Lettering& word, Point baseline) {
    for_letters(cr, word, baseline, [&](std::size_t i) { word.letter_path(cr, i); });
}

// Two ears on the D's flat top, their bases tucked into the letter.
void ears(cairo_t* cr, const Lettering& word, Point baseline, const Palette& p) {
    const Point m = word.letter_middle(kEared);
    const double top = m.y - word.cap_height() / 2;
    for_letters(cr, word, baseline, [&](std::size_t i) {
        if (i != kEared) return;
        for (const double side : {-1.0, 1.0}) {
            // Like the cat's own ears: curved sides meeting in a soft point, pink inside.
            const Point base{m.x + side * 9.5 - 3, top + 5};
            const auto shape = [&](double k) {
                const Point a = base + Point{-10.5 * k, 0}, b = base + Point{10.5 * k, 0};
                const Point tip = base + Point{side * 5 * k, -24 * k};
                cairo_move_to(cr, a.x, a.y);
                cairo_curve_to(cr, a.x, a.y - 9 * k, tip.x - 4 * k, tip.y + 5 * k, tip.x, tip.y);
                cairo_curve_to(cr, tip.x + 4 * k, tip.y + 5 * k, b.x, b.y - 9 * k, b.x, b.y);
                cairo_close_path(cr);
            };
            shape(1);
            pen::fill_outlined(cr, p["logo"], p["outline"], kLine);
            cairo_save(cr);
            cairo_translate(cr, 0, -3);
            shape(0.6);
            cairo_restore(cr);
            pen::colour(cr, p["ear_inner"]);
            cairo_fill(cr);
        }
    });
}

// A ringed tail springing from the foot of the last letter and curling up over it.
void tail(cairo_t* cr, const Lettering& word, Point baseline, const Palette& p) {
    const Point m = word.letter_middle(word.size() - 1);
    const Point root = baseline + Point{m.x + 10, -6};
    const std::vector<Point> spine{root,
                                   root + Point{14, -2},
                                   root + Point{24, -16},
                                   root + Point{22, -36},
                                   root + Point{12, -46},
                                   root + Point{4, -42}};
    pen::limb(cr, spine, 9, p["fur"], p["outline"], kLine * 0.8);
    pen::smooth_open(cr, {spine[3], spine[4], spine[5]});
    pen::stroke(cr, p["fur_stripe"], 9);
    for (const std::size_t k : {1u, 2u}) {
        const Point a = spine[k] + (spine[k + 1] - spine[k]) * 0.5;
        const Point d = spine[k + 1] - spine[k];
        const double len = std::hypot(d.x, d.y);
        const Point n{-d.y / len * 4, d.x / len * 4};
        cairo_move_to(cr, a.x - n.x, a.y - n.y);
        cairo_line_to(cr, a.x + n.x, a.y + n.y);
    }
    pen::stroke(cr, p["fur_stripe"], 3);
}

}  // namespace

void draw_logo(cairo_t* cr, const ArtContext& art, int) {
    const Palette& p = art.palette;
    Lettering word(art.fonts.face("DejaVuSans-Bold.ttf"), kTitle, kCapHeight, -1.5);
    word.fit(kWidth);
    const Point baseline = word.baseline_for(kMiddle);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    tail(cr, word, baseline, p);
    ears(cr, word, baseline, p);
    // The extrusion: the whole word again, lower, in the outline colour.
    all_letters(cr, word, baseline + Point{0, kExtrude});
    pen::colour(cr, p["outline"]);
    cairo_fill_preserve(cr);
    pen::stroke(cr, p["outline"], 2 * kLine);
    all_letters(cr, word, baseline);
    pen::stroke(cr, p["outline"], 2 * kLine);
    all_letters(cr, word, baseline);
    cairo_save(cr);
    cairo_clip(cr);
    // Sunlit from the top left: a pale rim on each letter, the body orange, the feet deeper.
    pen::colour(cr, p["logo_light"]);
    cairo_paint(cr);
    for_letters(cr, word, baseline, [&](std::size_t i) {
        cairo_save(cr);
        cairo_translate(cr, 1.4, 2.8);
        word.letter_path(cr, i);
        cairo_restore(cr);
        pen::colour(cr, p["logo"]);
        cairo_fill(cr);
        cairo_rectangle(cr, word.letter_middle(i).x - 40, -word.cap_height() * 0.26, 80, 20);
        pen::colour(cr, p["logo_shade"]);
        cairo_fill(cr);
    });
    cairo_restore(cr);
}

}  // namespace artgen
