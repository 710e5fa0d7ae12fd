#include "sprite_strip.hpp"

#include <stdexcept>

#include "canvas.hpp"
#include "sprite_drawers.hpp"

namespace artgen {

namespace {

Box collision_box(const SpriteEntry& entry, const Box& ink, int frame) {
    if (entry.box) return *entry.box;
    const int k = entry.ink_inset;
    if (k == 0) return ink;
    const Box box{ink.left + k, ink.top + k, ink.right - k, ink.bottom - k};
    if (box.empty())
        throw std::runtime_error(entry.name + " frame " + std::to_string(frame) + " is too small for its box inset");
    return box;
}

// An ink box measured in image pixels, as sprite pixels: rounded outward, so the box still holds
// every pixel that shows once the game draws the image at sprite size.
Box in_sprite_pixels(const Box& ink, int density) {
    const auto down = [density](int v) { return v / density; };
    const auto up = [density](int v) { return (v + density - 1) / density; };
    return {down(ink.left), down(ink.top), up(ink.right), up(ink.bottom)};
}

}  // namespace

SpriteRecord render_sprite(const SpriteEntry& entry, const ArtContext& art, const std::filesystem::path& out_dir) {
    SpriteRecord record{entry.name, entry.number, "-", entry.fw, entry.fh, entry.ox, entry.oy, entry.density, {}};
    if (entry.mask) {
        record.frames.assign(static_cast<std::size_t>(entry.frames), FrameRecord{*entry.box, *entry.box});
        return record;
    }
    const SpriteArt* sprite = find_sprite_art(entry.name);
    if (sprite == nullptr) throw std::runtime_error("no drawing for sprite " + entry.name);
    if (sprite->frames != entry.frames)
        throw std::runtime_error(entry.name + " is drawn with " + std::to_string(sprite->frames) +
                                 " frames, table says " + std::to_string(entry.frames));

    // Drawers work in sprite pixels; the scale makes each of them `density` image pixels.
    const int d = entry.density, w = entry.fw * d, h = entry.fh * d;
    Canvas strip(w * entry.frames, h);
    cairo_t* cr = strip.cr();
    for (int i = 0; i < entry.frames; ++i) {
        cairo_save(cr);
        cairo_rectangle(cr, i * w, 0, w, h);
        cairo_clip(cr);
        cairo_translate(cr, i * w, 0);
        cairo_scale(cr, d, d);
        sprite->draw(cr, art, i);
        cairo_restore(cr);
        const Box ink = in_sprite_pixels(strip.ink_box({i * w, 0, (i + 1) * w, h}), d);
        record.frames.push_back({collision_box(entry, ink, i), ink});
    }
    record.file = "sprites/" + entry.name + ".png";
    strip.write_png(out_dir / record.file);
    return record;
}

}  // namespace artgen
