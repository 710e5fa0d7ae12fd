#include "boards.hpp"

#include <cmath>

#include "pen.hpp"
#include "rng.hpp"

namespace artgen {

namespace {

// The results board is a band wider than any view it is shown in, at either scale, so its
// ends are always off screen: it has trim along its top and bottom edges and none at its sides.
constexpr double kBandWidth = 1240;
constexpr double kBandTop = 3, kBandBottom = 295;  // the outline's middle; a shadow falls below
constexpr double kRail = 20;                       // the trim along each edge
constexpr double kPanelTop = kBandTop + kRail, kPanelBottom = kBandBottom - kRail;
constexpr double kBandLine = 3, kPanelLine = 2.4;
// Twenty nails to a rail, the first and last half a pitch in from the ends, and the rail's
// planks butt midway between two nails: cut off anywhere, the trim still looks spaced on purpose.
constexpr double kNailPitch = 62;
constexpr int kNailsPerPlank = 5;
// The band's rectangles reach this far past both ends, so their side outlines fall outside the frame.
constexpr double kPastEnds = 8;

constexpr double kHubWidth = 150, kHubHeight = 170;
constexpr double kHubLeft = 3, kHubTop = 3, kHubRight = kHubWidth - 3, kHubBottom = kHubHeight - 3;
constexpr double kHubBand = 128;  // the band's top edge
constexpr double kHubLine = 3;

// Long faint streaks along the planks, none bold enough to fight with the text on them. They
// wrap round the band's width, so its two ends carry on into each other.
void grain(cairo_t* cr, std::uint64_t seed, double y0, double y1, const Colour& c, double alpha) {
    Rng rng(seed);
    const int per_row = static_cast<int>(kBandWidth / 300);
    for (double y = y0 + 5; y < y1; y += rng.uniform(7, 13))
        for (int i = 0; i < per_row; ++i) {
            const double from = rng.uniform(0, kBandWidth), length = rng.uniform(120, 420);
            const double phase = rng.uniform(0, 6), bend = rng.uniform(0.6, 1.6), width = rng.uniform(0.8, 1.6);
            const double row = y + rng.uniform(-2, 2);
            pen::wrap_x(cr, kBandWidth, [&] {
                cairo_move_to(cr, from, row);
                for (double x = from; x <= from + length; x += 8)
                    cairo_line_to(cr, x, row + std::sin(x / 37 + phase) * bend);
                cairo_set_line_width(cr, width);
                pen::colour(cr, c, alpha);
                cairo_stroke(cr);
            });
        }
}

void nail(cairo_t* cr, Point at, const Palette& p) {
    pen::ellipse(cr, at, 4.2, 4.2);
    pen::fill_outlined(cr, p["board_nail"], p["outline"], 1.8);
    pen::ellipse(cr, at + Point{-1.2, -1.2}, 1.4, 1.1, -0.6);
    pen::colour(cr, p["label"]);
    cairo_fill(cr);
}

// One rail of trim from row top to row bottom: lit along its top, shaded along its bottom,
// its planks' joints cut across it and a nail at every pitch.
void rail(cairo_t* cr, double top, double bottom, const Palette& p) {
    cairo_rectangle(cr, 0, top, kBandWidth, 3);
    pen::colour(cr, p["board_frame_light"]);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, bottom - 3, kBandWidth, 3);
    pen::colour(cr, p["board_frame_shade"]);
    cairo_fill(cr);
    for (double x = kNailsPerPlank * kNailPitch; x < kBandWidth; x += kNailsPerPlank * kNailPitch) {
        cairo_move_to(cr, x, top);
        cairo_line_to(cr, x, bottom);
        pen::stroke(cr, p["outline"], 1.6);
        cairo_move_to(cr, x + 1.6, top);
        cairo_line_to(cr, x + 1.6, bottom);
        pen::stroke(cr, p["board_frame_light"], 1);
    }
    for (double x = kNailPitch / 2; x < kBandWidth; x += kNailPitch) nail(cr, {x, (top + bottom) / 2}, p);
}

}  // namespace

void draw_results_board(cairo_t* cr, const ArtContext& art, int) {
    const Palette& p = art.palette;
    // A soft shadow under the band lifts it off whatever screen is behind.
    cairo_rectangle(cr, -kPastEnds, kBandTop + 4, kBandWidth + 2 * kPastEnds, kBandBottom - kBandTop);
    pen::colour(cr, p["outline"], 0.35);
    cairo_fill(cr);

    cairo_rectangle(cr, -kPastEnds, kBandTop, kBandWidth + 2 * kPastEnds, kBandBottom - kBandTop);
    pen::fill_detailed(cr, p["board_frame"], p["outline"], kBandLine,
                       [&] { grain(cr, 0xb0a4d, kBandTop, kBandBottom, p["board_frame_shade"], 0.6); });

    cairo_rectangle(cr, -kPastEnds, kPanelTop, kBandWidth + 2 * kPastEnds, kPanelBottom - kPanelTop);
    pen::fill_detailed(cr, p["board_panel"], p["outline"], kPanelLine, [&] {
        grain(cr, 0x9a7e1, kPanelTop, kPanelBottom, p["board_panel_grain"], 0.7);
        // Sunk between the rails: the top one shades the panel's top edge, light catches its bottom.
        cairo_rectangle(cr, 0, kPanelTop, kBandWidth, 5);
        pen::colour(cr, p["board_panel_grain"]);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, kPanelBottom - 3, kBandWidth, 3);
        pen::colour(cr, p["board_panel_light"]);
        cairo_fill(cr);
    });

    const double half_line = kPanelLine / 2;
    rail(cr, kBandTop + kBandLine / 2, kPanelTop - half_line, p);
    rail(cr, kPanelBottom + half_line, kBandBottom - kBandLine / 2, p);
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
