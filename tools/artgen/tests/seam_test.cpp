// Backgrounds scroll, so each tile must join itself without a seam. Drawing a tile shifted
// by half its width must give the same picture rolled by half: anything that was cut at an
// edge instead of wrapping shows up as a big difference.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "art_context.hpp"
#include "backdrop_drawers.hpp"
#include "backdrop_entry.hpp"
#include "canvas.hpp"

namespace artgen {
namespace {

std::uint32_t pixel(const Canvas& c, int x, int y) {
    cairo_surface_t* s = cairo_get_target(c.cr());
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    return reinterpret_cast<const std::uint32_t*>(data + y * cairo_image_surface_get_stride(s))[x];
}

int difference(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
        worst =
            std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)));
    return worst;
}

void draw(Canvas& canvas, const BackdropEntry& entry, const ArtContext& art, double dx, double dy) {
    cairo_translate(canvas.cr(), dx, dy - entry.band_top);
    find_backdrop_drawer(entry.name)(canvas.cr(), art, entry);
}

TEST(Backgrounds, RepeatWithoutSeams) {
    const Palette palette = Palette::load(std::filesystem::path(ARTGEN_INPUT_DIR) / "palette.txt");
    FontLibrary fonts(ARTGEN_FONT_DIR);
    const ArtContext art{palette, fonts};
    for (const BackdropEntry& entry :
         BackdropEntry::load(std::filesystem::path(ARTGEN_INPUT_DIR) / "backgrounds.txt")) {
        const int w = entry.tile_w, h = entry.band_end - entry.band_top;
        // The menu pattern drifts diagonally and must also repeat vertically.
        const bool both_ways = entry.band_top == 0 && entry.band_end == entry.tile_h;
        const int sx = w / 2, sy = both_ways ? h / 2 : 0;
        Canvas plain(w, h), shifted(w, h);
        draw(plain, entry, art, 0, 0);
        draw(shifted, entry, art, -sx, -sy);
        // Per-pixel grain is not periodic, so small differences are fine; cut shapes are not.
        int bad = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (difference(pixel(shifted, x, y), pixel(plain, (x + sx) % w, (y + sy) % h)) > 24) ++bad;
        EXPECT_LT(bad, w * h / 2000) << entry.name << ": " << bad << " pixels differ";
    }
}

}  // namespace
}  // namespace artgen
