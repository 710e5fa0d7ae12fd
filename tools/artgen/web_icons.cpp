#include "web_icons.hpp"

#include "app_icon.hpp"
#include "canvas.hpp"

namespace artgen {

namespace {

struct WebIcon {
    const char* file;
    AppIcon icon;
};

using Plate = AppIcon::Plate;
constexpr WebIcon kWebIcons[] = {
    {"icon-192.png", {192, Plate::kRounded, 0.45}},
    {"icon-512.png", {512, Plate::kRounded, 0.45}},
    // A launcher may cut a maskable icon down to the circle of 40% radius round its centre.
    {"icon-maskable-512.png", {512, Plate::kFullBleed, 0.38}},
    // iOS rounds the corners itself.
    {"apple-touch-icon.png", {180, Plate::kFullBleed, 0.42}},
};

}  // namespace

void write_web_icons(const Palette& palette, const std::filesystem::path& dir) {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (const WebIcon& w : kWebIcons) {
        Canvas canvas(w.icon.size, w.icon.size);
        w.icon.paint(canvas.cr(), palette);
        canvas.write_png(dir / w.file);
    }
}

}  // namespace artgen
