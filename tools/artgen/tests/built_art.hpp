#pragma once

#include <algorithm>
#include <cstdlib>
#include <string>

#include "manifest.hpp"
#include "png_image.hpp"

namespace artgen::testing {

// The art the build made (the `art` target's output), read once and shared by the tests.
const Manifest& built_manifest();
// Throws when the manifest has no such sprite.
const SpriteRecord& built_sprite(const std::string& name);
// A PNG of the build's output, by its path relative to the manifest.
const PngImage& built_image(const std::string& file);

// Colour and coverage of one pixel, straight (not premultiplied).
struct Pixel {
    int a, r, g, b;
    int luma() const { return (299 * r + 587 * g + 114 * b) / 1000; }
    int chroma() const { return std::max({r, g, b}) - std::min({r, g, b}); }
};

// Whether a player would see a pixel change from p to q: in coverage, or plainly in colour
// where both are solid.
inline bool looks_different(const Pixel& p, const Pixel& q) {
    const bool both = p.a > 128 && q.a > 128;
    const int colour = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    return std::abs(p.a - q.a) > 96 || (both && colour > 96);
}

// One frame of a sprite's PNG in image pixels: the frame's size times its density.
struct FramePixels {
    const PngImage& png;
    int left;  // the frame's first column in the strip
    int width, height;

    FramePixels(const SpriteRecord& s, int frame);
    int alpha(int x, int y) const { return png.alpha(left + x, y); }
    Pixel at(int x, int y) const {
        const int sx = left + x;
        return {png.alpha(sx, y), png.red(sx, y), png.green(sx, y), png.blue(sx, y)};
    }
};

// Bounding box of the pixels with alpha > 0 in one frame, measured from the PNG, in image
// pixels; empty for a blank frame.
Box inked_pixels(const SpriteRecord& s, int frame);
// The same in sprite pixels (rounded outward, as the manifest gives it).
Box measured_ink(const SpriteRecord& s, int frame);
// Frame `fa` of `a` and frame `fb` of `b` (same frame size and density) match pixel for pixel.
bool same_picture(const SpriteRecord& a, int fa, const SpriteRecord& b, int fb);

// Obstacles and enemies spawn with their origin this far above the ground line, so a sprite
// whose origin sits this far above its frame's bottom edge stands on the ground.
constexpr int kSpawnHeight = 32;
inline bool stands_on_ground(const SpriteRecord& s) { return s.file != "-" && s.oy == s.fh - kSpawnHeight; }

}  // namespace artgen::testing
