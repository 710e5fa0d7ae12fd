#include "sky.hpp"

#include <string_view>

#include "retouch.hpp"
#include "rng.hpp"

namespace artgen {

namespace {

struct Stop {
    double row;
    std::string_view colour;
};
// Tile row 467 is the horizon (room y 767).
constexpr Stop kStops[] = {{0, "sky_top"}, {170, "sky_high"}, {360, "sky_low"}, {467, "sky_horizon"}};

}  // namespace

void draw_sky(cairo_t* cr, const ArtContext& art, const BackdropEntry&) {
    Colour colours[std::size(kStops)];
    for (std::size_t i = 0; i < std::size(kStops); ++i) colours[i] = art.palette[std::string(kStops[i].colour)];
    retouch(cr, [&](int x, int y, const Rgba&) {
        Colour c = colours[std::size(kStops) - 1];
        for (std::size_t i = 0; i + 1 < std::size(kStops); ++i) {
            if (y < kStops[i + 1].row) {
                const double t = (y - kStops[i].row) / (kStops[i + 1].row - kStops[i].row);
                c = colours[i].mix(colours[i + 1], t);
                break;
            }
        }
        // Half a step of noise before rounding hides the 8-bit banding of a slow gradient.
        const double dither = (hash01(10, x, y) - 0.5) / 255.0;
        return Rgba{c.r + dither, c.g + dither, c.b + dither, 1.0};
    });
}

}  // namespace artgen
