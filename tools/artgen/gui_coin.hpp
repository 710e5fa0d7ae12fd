#pragma once

#include <cairo.h>

#include "art_context.hpp"

namespace artgen {

// The small coin beside the cash on the screens, 32 x 32: six steps of one turn about its
// upright axis. Its two faces differ (a paw in front, a star behind) and its edge shows on the
// side turned away, so no two frames are alike.
void draw_gui_coin(cairo_t* cr, const ArtContext& art, int frame);

}  // namespace artgen
