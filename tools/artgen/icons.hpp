#pragma once

#include <cairo.h>

#include "colour.hpp"
#include "point.hpp"

namespace artgen::icons {

// The screens' pictograms, about 2 r across around `c`: solid shapes in `fill` inside one
// outline in `line`, so each reads as a single sticker on whatever plate holds it.
struct Ink {
    Colour fill, line;
    Colour detail;  // what shows through a hole, or is stamped on the shape
};

void gear(cairo_t* cr, Point c, double r, const Ink& ink);
// A speech bubble with a paw print on it: "come and talk to us".
void bubble_paw(cairo_t* cr, Point c, double r, const Ink& ink);
void power(cairo_t* cr, Point c, double r, const Ink& ink);
// Two beamed notes.
void notes(cairo_t* cr, Point c, double r, const Ink& ink);
// A speaker; `waves` adds the sound coming out of it.
void speaker(cairo_t* cr, Point c, double r, const Ink& ink, bool waves);
// A globe: a disc crossed by its equator, two parallels and a meridian's curve.
void globe(cairo_t* cr, Point c, double r, const Ink& ink);
// A bar from top left to bottom right across the icon: switched off.
void strike(cairo_t* cr, Point c, double r, const Colour& bar, const Colour& line);

constexpr double kLine = 2.2;

}  // namespace artgen::icons
