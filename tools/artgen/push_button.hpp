#pragma once

#include <cairo.h>

#include "colour.hpp"
#include "point.hpp"

namespace artgen {

// A chunky rounded button: a face standing on a darker side `depth` pixels tall. Pressed, the
// face stays put (the label drawn over it must not move) and only the side and shine go.
struct PushButton {
    double left, top, right, bottom;  // the face, outline centred on its edge
    double radius;
    double depth;

    struct Look {
        Colour face, light, shade, side;
    };

    Point middle() const { return {(left + right) / 2, (top + bottom) / 2}; }
    void paint_up(cairo_t* cr, const Look& look, const Colour& line) const;
    // `dim` is the inner shadow the sunk face takes along its top.
    void paint_pressed(cairo_t* cr, const Colour& face, const Colour& dim, const Colour& line) const;

    static constexpr double kLine = 2.5;

private:
    void face_path(cairo_t* cr, double dy = 0) const;
};

}  // namespace artgen
