/*
 * Paints a raised or a sunk button from one rounded rectangle. Both states build the face through
 * face_path at the same place, and the raised one first paints a second copy `depth` lower as the
 * side. Shine and shadow are drawn inside fill_detailed, which clips them to the face.
 */
#include "push_button.hpp"

#include "pen.hpp"

namespace artgen {

void PushButton::face_path(cairo_t* cr, double dy) const {
    pen::rounded_rect(cr, left, top + dy, right, bottom + dy, radius);
}

void PushButton::paint_up(cairo_t* cr, const Look& look, const Colour& line) const {
    face_path(cr, depth);
    pen::fill_outlined(cr, look.side, line, kLine);
    face_path(cr);
    pen::fill_detailed(cr, look.face, line, kLine, [&] {
        // Lit from above: a pale upper band, a shaded lower lip, one glint at the top left.
        const double h = bottom - top;
        pen::rounded_rect(cr, left + 5, top + 3.5, right - 5, top + h * 0.46, radius * 0.6);
        pen::colour(cr, look.light);
        cairo_fill(cr);
        // This runs 2 pixels past each side and 3 below; the clip trims it to the rounded corners.
        cairo_rectangle(cr, left - 2, bottom - 5, right - left + 4, 8);
        pen::colour(cr, look.shade);
        cairo_fill(cr);
        cairo_move_to(cr, left + radius * 0.75, top + 7);
        cairo_line_to(cr, left + radius * 0.75 + 12, top + 7);
        pen::stroke(cr, look.light.mix({1, 1, 1}, 0.6), 3);
    });
}

void PushButton::paint_pressed(cairo_t* cr, const Colour& face, const Colour& dim, const Colour& line) const {
    face_path(cr);
    pen::fill_detailed(cr, face, line, kLine, [&] {
        // The rim above throws its shadow onto the sunk face.
        cairo_save(cr);
        cairo_translate(cr, 0, 5);
        cairo_rectangle(cr, left - 4, top - 10, right - left + 8, bottom - top + 20);
        face_path(cr);
        cairo_restore(cr);
        // Cairo keeps a path where it was built, so the restore above does not move it. Even-odd
        // leaves the lowered face shape as a hole in the rectangle, so the shadow shows mainly as
        // a 5-pixel strip along the top.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        pen::colour(cr, dim);
        cairo_fill(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    });
}

}  // namespace artgen
