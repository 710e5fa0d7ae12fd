#pragma once

#include <cairo.h>

#include "palette.hpp"

namespace artgen {

// The game's icon for a home screen: the cat's head on a pale sand sun, over the loading
// screen's dark brown, with amber streaks behind it for the dash.
struct AppIcon {
    // A rounded plate leaves its corners clear; a full-bleed one paints every pixel, for
    // launchers that cut their own shape and for iOS, which puts black behind any clear pixel.
    enum class Plate { kRounded, kFullBleed };

    int size;
    Plate plate;
    double sun;  // the sun's radius as a share of the size; the motif stays inside it

    void paint(cairo_t* cr, const Palette& palette) const;
};

}  // namespace artgen
