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

}  // namespace

SpriteRecord render_sprite(const SpriteEntry& entry, const ArtContext& art, const std::filesystem::path& out_dir) {
    SpriteRecord record{entry.name, entry.number, "-", entry.fw, entry.fh, entry.ox, entry.oy, {}};
    if (entry.mask) {
        record.frames.assign(static_cast<std::size_t>(entry.frames), FrameRecord{*entry.box, *entry.box});
        return record;
    }
    const SpriteArt* sprite = find_sprite_art(entry.name);
    if (sprite == nullptr) throw std::runtime_error("no drawing for sprite " + entry.name);
    if (sprite->frames != entry.frames)
        throw std::runtime_error(entry.name + " is drawn with " + std::to_string(sprite->frames) +
                                 " frames, table says " + std::to_string(entry.frames));

    Canvas strip(entry.fw * entry.frames, entry.fh);
    cairo_t* cr = strip.cr();
    for (int i = 0; i < entry.frames; ++i) {
        cairo_save(cr);
        cairo_rectangle(cr, i * entry.fw, 0, entry.fw, entry.fh);
        cairo_clip(cr);
        cairo_translate(cr, i * entry.fw, 0);
        sprite->draw(cr, art, i);
        cairo_restore(cr);
        const Box ink = strip.ink_box({i * entry.fw, 0, (i + 1) * entry.fw, entry.fh});
        record.frames.push_back({collision_box(entry, ink, i), ink});
    }
    record.file = "sprites/" + entry.name + ".png";
    strip.write_png(out_dir / record.file);
    return record;
}

}  // namespace artgen
