/*
 * Turns one background entry into a PNG holding just its band, and returns the manifest record
 * that describes it in tile pixels plus the density.
 */
#include "backdrop_render.hpp"

#include <stdexcept>

#include "backdrop_drawers.hpp"
#include "canvas.hpp"

namespace artgen {

BackgroundRecord render_backdrop(const BackdropEntry& entry, const ArtContext& art,
                                 const std::filesystem::path& out_dir, const std::string& file, int density) {
    const BackdropDrawer draw = find_backdrop_drawer(entry.name);
    if (draw == nullptr) throw std::runtime_error("no drawing for background " + entry.name);
    Canvas band(entry.tile_w * density, (entry.band_end - entry.band_top) * density);
    // Drawers work in tile pixels; the scale makes each of them `density` image pixels.
    cairo_scale(band.cr(), density, density);
    // With band_top 100, tile row 100 lands on image row 0; the shift is in tile pixels because it
    // comes after the scale.
    cairo_translate(band.cr(), 0, -entry.band_top);
    draw(band.cr(), art, entry);
    BackgroundRecord record{entry.number, file, entry.tile_w, entry.tile_h, entry.band_top, density};
    band.write_png(out_dir / record.file);
    return record;
}

}  // namespace artgen
