/*
 * Reads the build's manifest and images once per process and measures frames in them. An image is
 * loaded at its first use and stays loaded, so references handed out, such as the one a
 * FramePixels keeps, hold until the program ends. Positions are counted in image pixels until
 * measured_ink divides them by the density.
 */
#include "built_art.hpp"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include "manifest_reader.hpp"

namespace artgen::testing {

namespace {

const std::filesystem::path kAssets = ARTGEN_ASSETS;

}  // namespace

const Manifest& built_manifest() {
    static const Manifest m = read_manifest(kAssets / "manifest.txt");
    return m;
}

const SpriteRecord& built_sprite(const std::string& name) {
    for (const SpriteRecord& s : built_manifest().sprites)
        if (s.name == name) return s;
    throw std::runtime_error("no sprite " + name);
}

const PngImage& built_image(const std::string& file) {
    static std::map<std::string, std::unique_ptr<PngImage>> cache;
    auto& slot = cache[file];
    // A load that throws leaves the slot null, so the next call tries again.
    if (!slot) slot = std::make_unique<PngImage>(kAssets / file);
    return *slot;
}

// Frames lie side by side: frame 2 of a 48 px wide sprite at density 2 starts at column 192.
FramePixels::FramePixels(const SpriteRecord& s, int frame)
    : png(built_image(s.file)), left(frame * s.fw * s.density), width(s.fw * s.density), height(s.fh * s.density) {}

Box inked_pixels(const SpriteRecord& s, int frame) {
    const FramePixels px(s, frame);
    // Starts inside out so that the first inked pixel sets all four sides; right and bottom are
    // exclusive.
    Box ink{px.width, px.height, 0, 0};
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x)
            if (px.alpha(x, y) > 0) {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                       std::max(ink.bottom, y + 1)};
            }
    return ink.empty() ? Box{} : ink;
}

Box measured_ink(const SpriteRecord& s, int frame) {
    const Box ink = inked_pixels(s, frame);
    if (ink.empty()) return {};
    const int d = s.density;
    // At density 2, ink from 5 to 11 becomes 2 to 6.
    return {ink.left / d, ink.top / d, (ink.right + d - 1) / d, (ink.bottom + d - 1) / d};
}

bool same_picture(const SpriteRecord& a, int fa, const SpriteRecord& b, int fb) {
    if (a.density != b.density) return false;
    const PngImage& pa = built_image(a.file);
    const PngImage& pb = built_image(b.file);
    const FramePixels ka(a, fa), kb(b, fb);
    for (int y = 0; y < ka.height; ++y)
        for (int x = 0; x < ka.width; ++x) {
            const int xa = ka.left + x, xb = kb.left + x;
            // Colours must agree even where both pixels are fully transparent.
            if (pa.alpha(xa, y) != pb.alpha(xb, y) || pa.red(xa, y) != pb.red(xb, y) ||
                pa.green(xa, y) != pb.green(xb, y) || pa.blue(xa, y) != pb.blue(xb, y))
                return false;
        }
    return true;
}

}  // namespace artgen::testing
