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
    if (!slot) slot = std::make_unique<PngImage>(kAssets / file);
    return *slot;
}

Box measured_ink(const SpriteRecord& s, int frame) {
    const PngImage& png = built_image(s.file);
    Box ink{s.fw, s.fh, 0, 0};
    for (int y = 0; y < s.fh; ++y)
        for (int x = 0; x < s.fw; ++x)
            if (png.alpha(frame * s.fw + x, y) > 0) {
                ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
                       std::max(ink.bottom, y + 1)};
            }
    return ink.empty() ? Box{} : ink;
}

bool same_picture(const SpriteRecord& a, int fa, const SpriteRecord& b, int fb) {
    const PngImage& pa = built_image(a.file);
    const PngImage& pb = built_image(b.file);
    for (int y = 0; y < a.fh; ++y)
        for (int x = 0; x < a.fw; ++x) {
            const int xa = fa * a.fw + x, xb = fb * b.fw + x;
            if (pa.alpha(xa, y) != pb.alpha(xb, y) || pa.red(xa, y) != pb.red(xb, y) ||
                pa.green(xa, y) != pb.green(xb, y) || pa.blue(xa, y) != pb.blue(xb, y))
                return false;
        }
    return true;
}

}  // namespace artgen::testing
