#include "ghost.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "pen.hpp"

namespace artgen {

namespace {

constexpr double kLine = 2.4;
constexpr double kMiddle = 48;
constexpr double kCrown = 42;  // centre of the round top
constexpr double kRadius = 21;
constexpr double kHem = 78;  // where the scallops hang from
constexpr int kScallops = 4;

// One row per frame: how far the sheet leans at the hem, the hem's wave phase and the
// flutter of its little arms.
struct Wobble {
    double sway, phase, arms;
};
constexpr Wobble kWobble[4] = {{0, 0, 0}, {2.5, 0.5, -2}, {0.5, 1.0, -3}, {-2, 1.5, -1}};

// x of the sheet's side at row y, leaning further the lower it hangs.
double lean(const Wobble& w, double y) { return w.sway * std::max(0.0, (y - kCrown) / (kHem - kCrown)); }

void sheet_path(cairo_t* cr, const Wobble& w) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, kMiddle, kCrown, kRadius, std::numbers::pi, 2 * std::numbers::pi);
    // Down the right side, flaring a little towards the hem.
    cairo_curve_to(cr, kMiddle + kRadius, kCrown + 16, kMiddle + kRadius + 2 + lean(w, 62), 62,
                   kMiddle + kRadius + 3 + lean(w, kHem), kHem);
    // The hem: round scallops, their depth shifting with the phase so the cloth ripples.
    const double left = kMiddle - kRadius - 3, right = kMiddle + kRadius + 3;
    const double step = (right - left) / kScallops;
    for (int i = kScallops; i > 0; --i) {
        const double x0 = right - (kScallops - i) * step, x1 = x0 - step;
        const double dip = 5.5 + 2.0 * std::sin(w.phase * std::numbers::pi + i * 1.7);
        const double y = kHem + dip;
        cairo_curve_to(cr, x0 + lean(w, kHem) - step * 0.15, y, x1 + lean(w, kHem) + step * 0.15, y, x1 + lean(w, kHem),
                       kHem);
    }
    cairo_curve_to(cr, kMiddle - kRadius - 2 + lean(w, 62), 62, kMiddle - kRadius, kCrown + 16, kMiddle - kRadius,
                   kCrown);
    cairo_close_path(cr);
}

}  // namespace

void draw_ghost(cairo_t* cr, const ArtContext& art, int frame) {
    const Palette& p = art.palette;
    const Wobble& w = kWobble[frame];
    // Little nub arms poking out of the sheet, fluttering.
    for (const double side : {-1.0, 1.0}) {
        const Point root{kMiddle + side * (kRadius - 2) + lean(w, 58), 58};
        pen::limb(cr, root, root + Point{side * 8, w.arms * side * 0.5 - 3}, 8, p["puff"], p["outline"], kLine);
    }
    sheet_path(cr, w);
    pen::fill_detailed(cr, p["puff"], p["outline"], kLine, [&] {
        cairo_save(cr);
        cairo_translate(cr, -6, -4);
        sheet_path(cr, w);
        cairo_restore(cr);
        cairo_rectangle(cr, 0, 0, 96, 96);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        pen::colour(cr, p["puff_shade"]);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        // Folds hanging down to the hem.
        for (const double x : {-8.0, 7.0}) {
            cairo_move_to(cr, kMiddle + x, 64);
            cairo_curve_to(cr, kMiddle + x - 1, 70, kMiddle + x + lean(w, kHem) * 0.6, 76, kMiddle + x + lean(w, kHem),
                           84);
        }
        pen::stroke(cr, p["puff_shade"], 2.2);
        pen::ellipse(cr, {kMiddle - 9, kCrown - 11}, 6, 3.5, -0.5);
        pen::colour(cr, p["cream"]);
        cairo_fill(cr);
    });
    // Round eye holes with a glint, a blush and a small open smile.
    const double look = w.sway * 0.3;
    for (const double x : {-7.5, 7.5}) {
        const Point eye{kMiddle + x + look, kCrown + 2};
        pen::ellipse(cr, eye, 3.6, 4.8);
        pen::colour(cr, p["eye"]);
        cairo_fill(cr);
        pen::ellipse(cr, eye + Point{-1.1, -1.8}, 1.3, 1.3);
        pen::colour(cr, p["cream"]);
        cairo_fill(cr);
        pen::ellipse(cr, eye + Point{x * 0.5, 7}, 3, 1.7);
        pen::colour(cr, p["blush"], 0.5);
        cairo_fill(cr);
    }
    cairo_move_to(cr, kMiddle - 3.5 + look, kCrown + 9);
    cairo_curve_to(cr, kMiddle - 2 + look, kCrown + 12.5, kMiddle + 2 + look, kCrown + 12.5, kMiddle + 3.5 + look,
                   kCrown + 9);
    cairo_close_path(cr);
    pen::fill_outlined(cr, p["eye"], p["outline"], 1.4);
}

}  // namespace artgen
