#include "wardrobe.hpp"

#include "lettering.hpp"
#include "pen.hpp"

namespace artgen {

namespace {

constexpr double kLine = 2.5;
constexpr Colour kWhite{1, 1, 1};

// The slot: a rim round a light square sunk into it, 60 px across, so neighbours in the
// wardrobe's 64 px grid stand 4 px apart.
constexpr double kSlotEdge = 2.5, kSlotSide = 60, kSlotRadius = 9, kRim = 5;

// A light plate with an outline, lit along its top and shaded along its bottom, for the game's
// black text.
void plate(cairo_t* cr, const Palette& p, double x0, double y0, double x1, double y1, double radius) {
    pen::rounded_rect(cr, x0, y0, x1, y1, radius);
    pen::fill_detailed(cr, p["panel"], p["outline"], kLine, [&] {
        pen::rounded_rect(cr, x0 + 2, y0 + 3, x1 + 2, y1 + 3, radius);
        pen::colour(cr, p["panel_shade"]);
        cairo_paint(cr);
        pen::rounded_rect(cr, x0 - 1, y0 - 1, x1 - 1.5, y1 - 2.5, radius);
        pen::colour(cr, p["panel"]);
        cairo_fill(cr);
        pen::rounded_rect(cr, x0 + 4, y0 + 2.5, x1 - 4, y0 + 6, 2);
        pen::colour(cr, p["panel_light"]);
        cairo_fill(cr);
    });
}

}  // namespace

void draw_item_slot(cairo_t* cr, const ArtContext& art, int frame) {
    const Palette& p = art.palette;
    const bool worn = frame == 1;
    const double far = kSlotSide - kSlotEdge;
    pen::rounded_rect(cr, kSlotEdge, kSlotEdge, far, far, kSlotRadius);
    const Colour rim = worn ? p["coin"] : p["panel_shade"];
    pen::fill_detailed(cr, rim, p["outline"], kLine, [&] {
        // The rim is lit on its upper left; the worn hat's slot shines all round.
        pen::rounded_rect(cr, kSlotEdge + 1, kSlotEdge + 1, far - 2, far - 2, kSlotRadius);
        pen::stroke(cr, worn ? p["coin_light"] : p["panel_light"], 2.2);
        const double in = kSlotEdge + kRim, out = far - kRim;
        pen::rounded_rect(cr, in, in, out, out, kSlotRadius - 3);
        pen::colour(cr, p["outline"]);
        cairo_fill(cr);
        pen::rounded_rect(cr, in + 1, in + 1, out, out, kSlotRadius - 3.5);
        pen::colour(cr, p["panel_shade"]);
        cairo_fill(cr);
        // Sunk in: the rim's shadow falls along the top and left of the square.
        pen::rounded_rect(cr, in + 3, in + 3.5, out - 0.5, out - 0.5, kSlotRadius - 4);
        pen::colour(cr, worn ? p["panel_light"] : p["panel"]);
        cairo_fill(cr);
        if (worn) {
            for (const Point at : {Point{in + 4, in + 4}, Point{out - 4, out - 4}}) {
                pen::star(cr, at, 4.5, 1.2, 4);
                pen::colour(cr, kWhite);
                cairo_fill(cr);
            }
        }
    });
}

void draw_name_plate(cairo_t* cr, const ArtContext& art, int) { plate(cr, art.palette, 3, 3, 217, 33, 15); }

void draw_info_plate(cairo_t* cr, const ArtContext& art, int) {
    const Palette& p = art.palette;
    plate(cr, p, 3, 3, 347, 81, 12);
    // A groove round the writing, the same as on the hub's panel.
    pen::rounded_rect(cr, 7.5, 8, 342.5, 76, 8);
    pen::stroke(cr, p["panel_shade"], 1.4);
}

namespace {

void question(cairo_t* cr, const ArtContext& art, Point centre, double cap, const Colour& fill) {
    Lettering mark(art.fonts.face("DejaVuSans-Bold.ttf"), U"?", cap);
    mark.paint(cr, centre, fill, art.palette["outline"], 1.6, 1.2);
}

void random_box(cairo_t* cr, const ArtContext& art) {
    const Palette& p = art.palette;
    // A wooden crate seen a little from above: a lid, a front of planks and a big question mark.
    const double l = 7, r = 41, top = 16, bottom = 42;
    cairo_move_to(cr, l, top);
    cairo_line_to(cr, l + 6, top - 8);
    cairo_line_to(cr, r + 0.5, top - 8);
    cairo_line_to(cr, r, top);
    cairo_close_path(cr);
    pen::fill_outlined(cr, p["wood_light"], p["outline"], 2.2);
    cairo_rectangle(cr, l, top, r - l, bottom - top);
    pen::fill_detailed(cr, p["wood"], p["outline"], 2.2, [&] {
        for (const double y : {top + 8.7, top + 17.3}) {
            cairo_move_to(cr, l, y);
            cairo_line_to(cr, r, y);
        }
        pen::stroke(cr, p["wood_dark"], 1.2);
        cairo_rectangle(cr, l, top, 4, bottom - top);
        cairo_rectangle(cr, r - 4, top, 4, bottom - top);
        pen::colour(cr, p["wood_shade"]);
        cairo_fill(cr);
    });
    for (const Point at :
         {Point{l + 2, top + 3}, Point{r - 2, top + 3}, Point{l + 2, bottom - 3}, Point{r - 2, bottom - 3}}) {
        pen::ellipse(cr, at, 1, 1);
        pen::colour(cr, p["board_nail"]);
        cairo_fill(cr);
    }
    question(cr, art, {(l + r) / 2, (top + bottom) / 2 + 1}, 17, p["coin_light"]);
}

void hot_chest(cairo_t* cr, const ArtContext& art) {
    const Palette& p = art.palette;
    // A treasure chest with a domed lid, gold bands and a flame burnt into its front.
    const double l = 6, r = 42, lid = 22, bottom = 42;
    cairo_move_to(cr, l, lid);
    cairo_curve_to(cr, l, 8, r, 8, r, lid);
    cairo_close_path(cr);
    pen::fill_detailed(cr, p["rust"], p["outline"], 2.2, [&] {
        pen::ellipse(cr, {18, 13}, 7, 2.4, -0.2);
        pen::colour(cr, p["rust_light"]);
        cairo_fill(cr);
    });
    cairo_rectangle(cr, l, lid, r - l, bottom - lid);
    pen::fill_detailed(cr, p["rust_shade"], p["outline"], 2.2, [&] {
        cairo_rectangle(cr, l, lid, r - l, 3);
        pen::colour(cr, p["rust"]);
        cairo_fill(cr);
        cairo_move_to(cr, l, (lid + bottom) / 2 + 2);
        cairo_line_to(cr, r, (lid + bottom) / 2 + 2);
        pen::stroke(cr, p["outline"], 1.0);
    });
    for (const double x : {l + 5, r - 5}) {
        cairo_move_to(cr, x, 12);
        cairo_line_to(cr, x, bottom);
    }
    pen::stroke(cr, p["outline"], 5);
    for (const double x : {l + 5, r - 5}) {
        cairo_move_to(cr, x, 12.5);
        cairo_line_to(cr, x, bottom - 1);
    }
    pen::stroke(cr, p["coin"], 2.6);
    // The flame: an outer tongue of fire and a hot yellow heart.
    const auto flame = [&](Point base, double k) {
        cairo_move_to(cr, base.x, base.y);
        cairo_curve_to(cr, base.x - 9 * k, base.y, base.x - 8 * k, base.y - 9 * k, base.x - 3 * k, base.y - 13 * k);
        cairo_curve_to(cr, base.x - 3 * k, base.y - 9 * k, base.x, base.y - 10 * k, base.x + 1 * k, base.y - 16 * k);
        cairo_curve_to(cr, base.x + 6 * k, base.y - 11 * k, base.x + 9 * k, base.y - 3 * k, base.x, base.y);
        cairo_close_path(cr);
    };
    flame({24, 40}, 1.05);
    pen::fill_outlined(cr, p["boom_rim"], p["outline"], 1.6);
    flame({24, 39.5}, 0.6);
    pen::colour(cr, p["boom_flash"]);
    cairo_fill(cr);
    cairo_rectangle(cr, 21, 19.5, 6, 6);
    pen::fill_outlined(cr, p["coin"], p["outline"], 1.5);
    pen::ellipse(cr, {24, 22}, 1, 1.3);
    pen::colour(cr, p["outline"]);
    cairo_fill(cr);
}

}  // namespace

void draw_case_icon(cairo_t* cr, const ArtContext& art, int frame) {
    if (frame == 1) random_box(cr, art);
    if (frame == 3) hot_chest(cr, art);
}

}  // namespace artgen
