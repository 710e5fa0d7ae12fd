#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

namespace artgen {

// A straight (not premultiplied) pixel, channels 0..1.
struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0;
};

// Rewrites every pixel of the context's target image. The callback sees user-space pixel
// coordinates (so a band drawn at a tile offset gets tile coordinates; under a whole-number scale
// each user pixel's image pixels get that pixel's) and the current pixel.
void retouch(cairo_t* cr, const std::function<Rgba(int x, int y, const Rgba& now)>& shade);

}  // namespace artgen

namespace artgen {

// Sand-grain texture: lightens or darkens a `share` of the opaque pixels by `strength`.
// Sparse grains keep large flat areas alive while the PNG still compresses well. The
// pattern repeats every `period` pixels across, like the tile it is on.
void pixel_grain(cairo_t* cr, std::uint64_t seed, double share, double strength, int period);

}  // namespace artgen
