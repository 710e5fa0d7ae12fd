#include "mesas.hpp"

#include <vector>

#include "pen.hpp"
#include "wave.hpp"

namespace artgen {

namespace {

constexpr double kBase = 500;  // below the horizon (row 467), hidden behind the ground

struct Mesa {
    double x;     // centre
    double base;  // half-width where it meets the plain
    double top;   // half-width of the flat top
    double row;   // tile row of the top
};
// Wide tables, lone buttes and a thin spire or two, spaced so no two gaps look alike.
constexpr Mesa kMesas[] = {
    {150, 175, 96, 300},  {430, 72, 30, 250},  {556, 58, 19, 284},    {830, 225, 142, 332}, {1118, 92, 40, 266},
    {1296, 132, 62, 302}, {1548, 58, 16, 236}, {1764, 195, 112, 318}, {1962, 84, 34, 288},
};

struct Cloud {
    double x;
    double row;  // flat underside
    double width;
};
constexpr Cloud kClouds[] = {{260, 150, 150}, {760, 95, 110}, {1230, 175, 190}, {1700, 120, 130}};

void mesa_path(cairo_t* cr, const Mesa& m) {
    // Cliffs drop from a flat cap rock, then flare into talus slopes at the foot.
    const double foot = m.row + (kBase - m.row) * 0.55;
    cairo_move_to(cr, m.x - m.base, kBase);
    cairo_curve_to(cr, m.x - m.base * 0.7, kBase - 6, m.x - m.top - 12, foot + 10, m.x - m.top - 7, foot);
    cairo_line_to(cr, m.x - m.top - 2, m.row + 7);
    cairo_curve_to(cr, m.x - m.top - 1, m.row + 2, m.x - m.top + 2, m.row, m.x - m.top + 6, m.row);
    cairo_line_to(cr, m.x - m.top * 0.3, m.row - 1);
    cairo_line_to(cr, m.x + m.top * 0.4, m.row + 1);
    cairo_line_to(cr, m.x + m.top - 6, m.row);
    cairo_curve_to(cr, m.x + m.top - 2, m.row, m.x + m.top + 1, m.row + 2, m.x + m.top + 2, m.row + 7);
    cairo_line_to(cr, m.x + m.top + 7, foot);
    cairo_curve_to(cr, m.x + m.top + 12, foot + 10, m.x + m.base * 0.7, kBase - 6, m.x + m.base, kBase);
    cairo_close_path(cr);
}

void mesa(cairo_t* cr, const Mesa& m, const Palette& p) {
    mesa_path(cr, m);
    pen::colour(cr, p["mesa_far"]);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Shadowed right-hand faces: the sun is low on the left.
    cairo_move_to(cr, m.x + m.top * 0.35, m.row - 4);
    cairo_line_to(cr, m.x + m.base + 30, m.row - 4);
    cairo_line_to(cr, m.x + m.base + 30, kBase + 4);
    cairo_line_to(cr, m.x + m.base * 0.4, kBase + 4);
    cairo_close_path(cr);
    pen::colour(cr, p["mesa_far_shade"]);
    cairo_fill(cr);
    // Rock layers: a pale band under the cap and thinner ones lower down.
    const double h = kBase - m.row;
    cairo_rectangle(cr, m.x - m.base - 10, m.row + 8, 2 * m.base + 20, 6);
    cairo_rectangle(cr, m.x - m.base - 10, m.row + h * 0.36, 2 * m.base + 20, 4);
    cairo_rectangle(cr, m.x - m.base - 10, m.row + h * 0.52, 2 * m.base + 20, 3);
    pen::colour(cr, p["mesa_far_light"], 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
    mesa_path(cr, m);
    pen::stroke(cr, p["mesa_far_line"], 2.0);
}

void cloud(cairo_t* cr, const Cloud& c, const Palette& p) {
    // Puffs rise from a flat underside; the middle ones are tallest.
    std::vector<pen::Circle> puffs;
    constexpr double kShape[][3] = {
        {-0.42, 0.10, 0.16}, {-0.22, 0.22, 0.24}, {0.02, 0.30, 0.30}, {0.24, 0.18, 0.22}, {0.42, 0.08, 0.15}};
    for (const auto& s : kShape)
        puffs.push_back({{c.x + s[0] * c.width, c.row - s[1] * c.width * 0.5}, s[2] * c.width * 0.5});
    cairo_save(cr);
    cairo_rectangle(cr, c.x - c.width, c.row - c.width, 2 * c.width, c.width);
    cairo_clip(cr);
    pen::cloud(cr, puffs, p["cloud"], p["sky_high"], 1.5);
    cairo_restore(cr);
    cairo_move_to(cr, c.x - c.width * 0.5, c.row - 0.75);
    cairo_line_to(cr, c.x + c.width * 0.5, c.row - 0.75);
    pen::stroke(cr, p["sky_high"], 1.5);
}

}  // namespace

void draw_mesas(cairo_t* cr, const ArtContext& art, const BackdropEntry& tile) {
    const Palette& p = art.palette;
    const double w = tile.tile_w;
    pen::wrap_x(cr, w, [&] {
        for (const Cloud& c : kClouds) cloud(cr, c, p);
    });
    // A pale, low range far behind the mesas fills the horizon between them.
    const Wave ridge(418, w, {{14, 3, 0.4}, {9, 7, 2.1}, {4, 17, 0.9}});
    pen::wave_area(cr, ridge, kBase);
    pen::fill_outlined(cr, p["mesa_far_light"], p["mesa_far_shade"], 1.5);
    pen::wrap_x(cr, w, [&] {
        for (const Mesa& m : kMesas) mesa(cr, m, p);
    });
}

}  // namespace artgen
