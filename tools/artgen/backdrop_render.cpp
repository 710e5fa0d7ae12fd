/*
 * Draws one table entry on a canvas only as tall as its band, writes the PNG and returns the
 * record that places the band in the full tile.
 */
#include "backdrop_render.hpp"

#include <stdexcept>

#include "backdrop_drawers.hpp"
#include "canvas.hpp"

namespace artgen {

BackgroundRecord render_backdrop(const BackdropEntry& entry, const ArtContext& art,
                                 const std::filesystem::path& out_dir) {
    const BackdropDrawer draw = find_backdrop_drawer(entry.name);
    if (draw == nullptr) throw std::runtime_error("no drawing for background " + entry.name);
    Canvas band(entry.tile_w, entry.band_end - entry.band_top);
    // Moves tile row band_top to canvas row 0: a band of 40 to 100 gets a canvas 60 high, and
    // drawers still work in tile rows.
    cairo_translate(band.cr(), 0, -entry.band_top);
    draw(band.cr(), art, entry);
    BackgroundRecord record{entry.number, "backgrounds/" + entry.name + ".png", entry.tile_w, entry.tile_h,
                            entry.band_top};
    band.write_png(out_dir / record.file);
    return record;
}

}  // namespace artgen
