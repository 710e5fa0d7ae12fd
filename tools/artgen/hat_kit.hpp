#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "cat_painter.hpp"
#include "colour.hpp"
#include "palette.hpp"
#include "point.hpp"

namespace artgen::hats {

// Hats are drawn in head space: (0, 0) is the centre of the cat's head and +x is the way it
// faces, so one drawing fits every frame of the run and any place the game shows the cat.
// The face a hat is fitted to, in head space: the eyes (anything over them keeps above
// y = -10.5) and the middle of the nose.
constexpr CatEye kNearEye = kCatEyes[0];
constexpr CatEye kFarEye = kCatEyes[1];
constexpr Point kNose{16.3, 6};

constexpr double kLine = 2.6;  // the cat's own outline width
constexpr double kFineLine = 1.5;

// A colour with the light and shade it is painted with.
struct Tone {
    Colour base, light, shade;
};

// The pens a hat is drawn with. A hat adds a path with the path helpers and paints it with
// one of the painters, which also clear it.
class Kit {
public:
    Kit(cairo_t* cr, const Palette& palette, int frame) : cr(cr), palette_(palette), frame_(frame) {}

    cairo_t* const cr;

    const Colour& operator[](const std::string& name) const { return palette_[name]; }
    const Colour& line() const { return palette_["outline"]; }
    // A palette colour with a light and a shade made from it, so every hat is lit alike.
    Tone tone(const std::string& name) const;
    static Tone tone_of(const Colour& base, const Colour& line);

    // The walk frame, for the few hats with a part that moves (a propeller, a fly).
    int frame() const { return frame_; }

    // Paths.
    void blob(const std::vector<Point>& points) const;   // smooth and closed
    void poly(const std::vector<Point>& points) const;   // straight and closed
    void curve(const std::vector<Point>& points) const;  // smooth and open
    void oval(Point centre, double rx, double ry, double angle = 0) const;

    // Painters.
    void fill(const Colour& c, double alpha = 1) const;
    void stroke(const Colour& c, double width) const;
    void paint(const Colour& fill, double width = kLine) const;
    // Shade along the bottom right, the base colour inside it, `details` clipped to the shape,
    // then the outline.
    void paint(const Tone& t, const std::function<void()>& details = {}, double width = kLine) const;
    // An open path drawn as a fat outlined band (a strap, a rim, a stalk).
    void band(const std::function<void()>& path, double thickness, const Colour& fill, double width = kFineLine) const;

    // Stock details.
    void shine(Point at, double rx, double ry, double angle = -0.5) const;
    void sparkle(Point at, double r) const;
    // A faceted gem, lit from the top left.
    void gem(Point at, double r, const Tone& t) const;
    // A dashed seam along the path `path` adds.
    void stitches(const std::function<void()>& path, const Colour& c, double width = 1.0) const;

private:
    const Palette& palette_;
    int frame_;
};

}  // namespace artgen::hats
