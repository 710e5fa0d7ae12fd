#pragma once

#include <cairo.h>

#include "palette.hpp"
#include "point.hpp"

namespace artgen {

constexpr double kCheaterLine = 2.4;  // outline width all over the bird

// The cheater, a boxing vulture hovering over the track, in one pose (96 x 128 frame
// pixels, facing left). The poses of each of its sprites are in cheater.cpp.
struct CheaterPose {
    enum class Face { kSmug, kFocused, kLaugh, kRage, kSurprised };
    double bob = 0;    // the whole bird moves down by this much
    double wing = 0;   // wing angle from pointing straight back (radians, negative raises it)
    Point near_glove;  // glove centres, before the bob
    Point far_glove;
    double glove = 7.5;     // near glove radius; a punch swells it
    bool swinging = false;  // motion lines trail the near glove
    Face face = Face::kSmug;
    double tilt = 0;  // head turn about the neck; positive lifts the beak
    int beat = 0;     // which of two puffs of steam, tears or sweat shows
};

void paint_cheater(cairo_t* cr, const CheaterPose& pose, const Palette& p);

}  // namespace artgen
