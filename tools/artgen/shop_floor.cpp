#include "shop_floor.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "pen.hpp"
#include "retouch.hpp"
#include "rng.hpp"

namespace artgen {

namespace {

constexpr double kTop = 300;
constexpr double kSkirting = 18;  // height of the skirting board along the wall
constexpr double kBottom = 860;
// Board rows foreshortened: narrow at the wall, wider towards the viewer. The first
// row ends at tile row 331, where the cat stands.
constexpr double kFirstRow = 13;
constexpr double kRowGrowth = 1.16;

void skirting(cairo_t* cr, double w, const Palette& p) {
    pen::band(cr, w, kTop, kTop + kSkirting);
    pen::colour(cr, p["skirting"]);
    cairo_fill(cr);
    pen::band(cr, w, kTop + 4, kTop + 8);
    pen::colour(cr, p["skirting_light"]);
    cairo_fill(cr);
    pen::band(cr, w, kTop + kSkirting - 3, kTop + kSkirting);
    pen::colour(cr, p["outline"]);
    cairo_fill(cr);
}

void plank(cairo_t* cr, double x0, double x1, double y0, double height, Rng& rng, const Palette& p) {
    const double y1 = y0 + height;
    // Each board gets its own tone so the floor does not look painted on.
    const double tone = rng.uniform(-1, 1);
    const Colour fill =
        tone < 0 ? p["wood"].mix(p["wood_shade"], -tone * 0.6) : p["wood"].mix(p["wood_light"], tone * 0.6);
    cairo_rectangle(cr, x0, y0, x1 - x0, height);
    pen::colour(cr, fill);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, height);
    cairo_clip(cr);
    // Grain: long, gently wavy lines along the board, as many as the board is wide.
    const int lines = 1 + static_cast<int>(height / 14);
    for (int i = 0; i < lines; ++i) {
        const double y = y0 + height * rng.uniform(0.2, 0.8);
        const double phase = rng.uniform(0, 6.28), amp = rng.uniform(0.04, 0.07) * height;
        cairo_move_to(cr, x0, y);
        for (double x = x0; x <= x1; x += 6) cairo_line_to(cr, x, y + amp * std::sin((x - x0) / 37 + phase));
    }
    pen::stroke(cr, p["wood_shade"], 1.4);
    if (height > 30 && rng.uniform(0, 1) < 0.35) {
        // A knot, with the grain rings around it.
        const Point k{rng.uniform(x0 + 24, x1 - 24), y0 + height * rng.uniform(0.35, 0.65)};
        for (const double r : {0.08, 0.16, 0.24}) pen::ellipse(cr, k, r * height * 1.7, r * height * 0.7);
        pen::stroke(cr, p["wood_shade"], 1.4);
        pen::ellipse(cr, k, 0.09 * height, 0.045 * height);
        pen::colour(cr, p["wood_dark"]);
        cairo_fill(cr);
    }
    // Light edge along the far side of the board.
    cairo_rectangle(cr, x0, y0 + 1.5, x1 - x0, std::max(1.0, height * 0.05));
    pen::colour(cr, p["wood_light"], 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
    // Nails at the board's ends, bigger on the nearer boards.
    const double nail = 0.9 + height * 0.02;
    for (const double x : {x0 + 9, x1 - 9})
        for (const double y : {y0 + height * 0.27, y1 - height * 0.27}) pen::ellipse(cr, {x, y}, nail, nail * 0.8);
    pen::colour(cr, p["wood_dark"]);
    cairo_fill(cr);
    // The gap at the board's end.
    cairo_rectangle(cr, x1 - 1, y0, 2, height);
    pen::colour(cr, p["wood_dark"]);
    cairo_fill(cr);
}

}  // namespace

void draw_shop_floor(cairo_t* cr, const ArtContext& art, const BackdropEntry& tile) {
    const Palette& p = art.palette;
    const double w = tile.tile_w;
    Rng rng(2);
    double height = kFirstRow;
    for (double y = kTop + kSkirting; y < kBottom; y += height, height *= kRowGrowth) {
        // Joints land at random places in each row; the board that crosses the tile's edge
        // is drawn at both ends so the floor repeats without a seam.
        std::vector<double> joints;
        for (double x = rng.uniform(0, 140); x < w; x += rng.uniform(170, 330)) joints.push_back(x);
        if (w - joints.back() + joints.front() < 120) joints.pop_back();
        for (std::size_t i = 0; i < joints.size(); ++i) {
            const double x0 = joints[i];
            const double x1 = i + 1 < joints.size() ? joints[i + 1] : joints.front() + w;
            Rng board(rng.next());
            pen::wrap_x(cr, w, [&] {
                Rng copy = board;
                plank(cr, x0, x1, y, height, copy, p);
            });
        }
        pen::band(cr, w, y + height - 1.5, y + height + 1.5);
        pen::colour(cr, p["wood_dark"]);
        cairo_fill(cr);
    }
    cairo_save(cr);
    pen::band(cr, w, kBottom, kBottom + 100);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_restore(cr);
    pixel_grain(cr, 2, 0.10, 0.04, tile.tile_w);
    skirting(cr, w, p);
}

}  // namespace artgen
