#pragma once

#include <cairo.h>

#include "cheater_painter.hpp"

namespace artgen {

// The cheater's bald head on its neck, with the face of the pose's mood, turned by its tilt.
void paint_cheater_head(cairo_t* cr, const CheaterPose& pose, const Palette& p);
// What the mood throws off round the head: steam when raging, a bead of sweat when caught out.
void paint_cheater_mood(cairo_t* cr, const CheaterPose& pose, const Palette& p);

}  // namespace artgen
