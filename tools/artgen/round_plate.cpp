/*
 * Paints a round button plate from stacked discs: a lowered side, then the face, with its rim and
 * shine clipped to it. The shifts of the inner discs make the light seem to come from the top
 * left.
 */
#include "round_plate.hpp"

#include <numbers>

#include "pen.hpp"

namespace artgen {

void RoundPlate::paint(cairo_t* cr, const Look& look, const Colour& line) const {
    pen::ellipse(cr, centre + Point{0, depth}, radius, radius);
    pen::fill_outlined(cr, look.side, line, kLine);
    pen::ellipse(cr, centre, radius, radius);
    pen::fill_detailed(cr, look.face, line, kLine, [&] {
        // The rim: shaded towards the bottom right, a lit inner disc inside it.
        pen::ellipse(cr, centre + Point{1.5, 2}, radius, radius);
        pen::colour(cr, look.shade);
        cairo_fill(cr);
        // For a radius of 26, the lit band is about 4.3 wide at the top left and 0.7 opposite.
        pen::ellipse(cr, centre + Point{-1, -1.5}, radius - 2.5, radius - 2.5);
        pen::colour(cr, look.light);
        cairo_fill(cr);
        pen::ellipse(cr, centre, radius - 5, radius - 5);
        pen::colour(cr, look.face);
        cairo_fill(cr);
        cairo_new_sub_path(cr);
        // Angles run clockwise on screen from the right, so 189 to 252 degrees is the upper left.
        cairo_arc(cr, centre.x, centre.y, radius - 8.5, std::numbers::pi * 1.05, std::numbers::pi * 1.4);
        pen::stroke(cr, look.light.mix({1, 1, 1}, 0.5), 2.6);
    });
}

}  // namespace artgen
