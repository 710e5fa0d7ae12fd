/*
 * Tints the target through a vertical gradient, inside a save and restore so the caller's operator
 * and source survive.
 */
#include "haze.hpp"

namespace artgen {

void haze(cairo_t* cr, const Haze& h, const Palette& p) {
    cairo_pattern_t* mist = cairo_pattern_create_linear(0, h.top, 0, h.bottom);
    const Colour high = p["sky_low"], low = p["sky_horizon"];
    // Cairo gradients pad by default, so rows beyond either end keep that end's opacity.
    cairo_pattern_add_color_stop_rgba(mist, 0, high.r, high.g, high.b, h.thin);
    cairo_pattern_add_color_stop_rgba(mist, 1, low.r, low.g, low.b, h.thick);
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source(cr, mist);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(mist);
}

}  // namespace artgen
