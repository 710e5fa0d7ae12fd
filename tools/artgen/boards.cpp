#include "boards.hpp"

#include <cmath>
#include <string_view>

#include "lettering.hpp"
#include "pen.hpp"
#include "rng.hpp"

namespace artgen {

namespace {

// The results board and its panel; the captions sit in the panel's top strip, above the
// numbers the game writes about a quarter of the way down.
constexpr double kBoardLeft = 6, kBoardTop = 6, kBoardRight = 794, kBoardBottom = 290;
constexpr double kPanelInset = 24;
constexpr double kBoardLine = 3;
struct Caption {
    std::u32string_view text;
    Point centre;
};
constexpr Caption kCaptions[] = {{U"SCORE", {150, 47}}, {U"BEST", {640, 47}}};
constexpr double kCaptionCap = 15;

constexpr double kHubWidth = 150, kHubHeight = 170;
constexpr double kHubLeft = 3, kHubTop = 3, kHubRight = kHubWidth - 3, kHubBottom = kHubHeight - 3;
constexpr double kHubBand = 128;  // the band's top edge
constexpr double kHubLine = 3;

// Long faint streaks along the planks, none bold enough to fight with the text on them.
void grain(cairo_t* cr, std::uint64_t seed, double x0, double y0, double x1, double y1, const Colour& c,
           double alpha) {
    Rng rng(seed);
    for (double y = y0 + 5; y < y1; y += rng.uniform(7, 13)) {
        const double from = rng.uniform(x0 - 60, x0 + (x1 - x0) * 0.5), length = rng.uniform(120, 420);
        const double phase = rng.uniform(0, 6), bend = rng.uniform(0.6, 1.6);
        cairo_move_to(cr, from, y);
        for (double x = from; x <= from + length; x += 8) cairo_line_to(cr, x, y + std::sin(x / 37 + phase) * bend);
        cairo_set_line_width(cr, rng.uniform(0.8, 1.6));
        pen::colour(cr, c, alpha);
        cairo_stroke(cr);
    }
}

void nail(cairo_t* cr, Point at, const Palette& p) {
    pen::ellipse(cr, at, 4.2, 4.2);
    pen::fill_outlined(cr, p["board_nail"], p["outline"], 1.8);
    pen::ellipse(cr, at + Point{-1.2, -1.2}, 1.4, 1.1, -0.6);
    pen::colour(cr, p["label"]);
    cairo_fill(cr);
}

}  // namespace

void draw_results_board(cairo_t* cr, const ArtContext& art, int) {
    const Palette& p = art.palette;
    // A soft shadow under the board lifts it off whatever screen is behind.
    pen::rounded_rect(cr, kBoardLeft + 4, kBoardTop + 6, kBoardRight - 2, kBoardBottom + 5, 26);
    pen::colour(cr, p["outline"], 0.35);
    cairo_fill(cr);

    pen::rounded_rect(cr, kBoardLeft, kBoardTop, kBoardRight, kBoardBottom, 26);
    pen::fill_detailed(cr, p["board_frame"], p["outline"], kBoardLine, [&] {
        grain(cr, 0xb0a4d, kBoardLeft, kBoardTop, kBoardRight, kBoardBottom, p["board_frame_shade"], 0.6);
        cairo_rectangle(cr, 0, kBoardTop, 800, 7);
        pen::colour(cr, p["board_frame_light"]);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, kBoardBottom - 8, 800, 10);
        pen::colour(cr, p["board_frame_shade"]);
        cairo_fill(cr);
    });

    const double l = kBoardLeft + kPanelInset, t = kBoardTop + kPanelInset;
    const double r = kBoardRight - kPanelInset, b = kBoardBottom - kPanelInset;
    pen::rounded_rect(cr, l, t, r, b, 12);
    pen::fill_detailed(cr, p["board_panel"], p["outline"], 2.4, [&] {
        grain(cr, 0x9a7e1, l, t, r, b, p["board_panel_grain"], 0.7);
        // Sunk into the frame: the frame's lip shades the panel's top and left edges.
        cairo_save(cr);
        cairo_rectangle(cr, l - 10, t - 10, r - l + 20, b - t + 20);
        pen::rounded_rect(cr, l + 4, t + 5, r + 8, b + 8, 12);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        pen::colour(cr, p["board_panel_grain"]);
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_rectangle(cr, l, b - 3, r - l, 3);
        pen::colour(cr, p["board_panel_light"]);
        cairo_fill(cr);
    });

    FT_Face face = art.fonts.face("DejaVuSans-Bold.ttf");
    for (const Caption& c : kCaptions) {
        // Cut into the wood: the top edge of each letter in shadow, the fresh wood inside.
        const Lettering word(face, c.text, kCaptionCap, 1.5);
        const Point at = word.baseline_for(c.centre);
        word.path(cr, at + Point{0, -1.2});
        pen::colour(cr, p["board_carving_lip"]);
        cairo_fill(cr);
        word.path(cr, at);
        pen::colour(cr, p["board_carving"]);
        cairo_fill(cr);
    }
    // One nail in each corner of the frame, clear of its rounded edge.
    const double nx = kBoardLeft + 16, top = kBoardTop + 16, bottom = kBoardBottom - 16;
    for (const Point& at : {Point{nx, top}, Point{800 - nx, top}, Point{nx, bottom}, Point{800 - nx, bottom}})
        nail(cr, at, p);
}

void draw_hub_panel(cairo_t* cr, const ArtContext& art, int) {
    const Palette& p = art.palette;
    pen::rounded_rect(cr, kHubLeft, kHubTop, kHubRight, kHubBottom, 18);
    pen::fill_detailed(cr, p["panel"], p["outline"], kHubLine, [&] {
        // Lit from above: a pale top edge and a shaded rim just above the band.
        pen::rounded_rect(cr, kHubLeft + 4, kHubTop + 3, kHubRight - 4, kHubTop + 12, 8);
        pen::colour(cr, p["panel_light"]);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, kHubBand - 5, kHubWidth, 5);
        pen::colour(cr, p["panel_shade"]);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, kHubBand, kHubWidth, kHubHeight - kHubBand);
        pen::colour(cr, p["panel_band"]);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, kHubBand + 1.5, kHubWidth, 3);
        pen::colour(cr, p["panel_band_light"]);
        cairo_fill(cr);
        // A groove round the pale board, the way a carved panel is finished.
        pen::rounded_rect(cr, kHubLeft + 7, kHubTop + 7, kHubRight - 7, kHubBand - 6, 11);
        pen::stroke(cr, p["panel_shade"], 1.6);
        cairo_move_to(cr, 0, kHubBand);
        cairo_line_to(cr, kHubWidth, kHubBand);
        pen::stroke(cr, p["outline"], 2.4);
    });
}

}  // namespace artgen
