#pragma once

#include <cairo.h>

#include <vector>

#include "point.hpp"

namespace artgen {

// The outline of a rank badge of each tier, around the origin, about 36 px across. Each tier
// has its own silhouette so that a tier reads at a glance before its metal or marks do.
enum class BadgeShape { kDisc, kShield, kHexagon, kOctagon, kRosette, kStar, kWingedShield, kWreathed };

// Adds the badge's body (the part its marks sit on) as a closed path.
void badge_body_path(cairo_t* cr, BadgeShape shape);
// The wings standing out behind a winged shield; nothing for other shapes.
void badge_wings_path(cairo_t* cr, BadgeShape shape);
// The leaves of the laurel round a wreathed badge (none for other shapes): each leaf's middle
// and the direction it points in.
struct Leaf {
    Point at;
    double angle;
};
std::vector<Leaf> badge_laurel(BadgeShape shape);

}  // namespace artgen
