/*
 * Fills and outlines a triangle whose base straddles the root and whose apex is the tip.
 */
#include "thorns.hpp"

#include "pen.hpp"

namespace artgen {

void needle(cairo_t* cr, Point root, Point dir, double length, const Colour& fill, const Colour& line) {
    // Unit length like `dir`, so the base is 3.4 wide.
    const Point side{-dir.y, dir.x};
    const Point tip = root + dir * length;
    cairo_move_to(cr, root.x + side.x * 1.7, root.y + side.y * 1.7);
    cairo_line_to(cr, tip.x, tip.y);
    cairo_line_to(cr, root.x - side.x * 1.7, root.y - side.y * 1.7);
    cairo_close_path(cr);
    pen::fill_outlined(cr, fill, line, 0.8);
}

}  // namespace artgen
