#include "manifest.hpp"

#include <fstream>
#include <stdexcept>

namespace artgen {

namespace {

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << b.left << ' ' << b.top << ' ' << b.right << ' ' << b.bottom;
}

// A glyph's rectangle, offsets and advance: the fields a glyph and the missing box share.
struct Placed {
    const GlyphRecord& g;
};
std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << p.g.sx << ' ' << p.g.sy << ' ' << p.g.w << ' ' << p.g.h << ' ' << p.g.xoff << ' ' << p.g.yoff << ' '
               << p.g.advance;
}

}  // namespace

void Manifest::write(std::ostream& out) const {
    out << "# Whisker Dash art, written by artgen. Paths are relative to this file.\n";
    out << "# sprite <name> <number> <file> <frames> <fw> <fh> <ox> <oy> <density>\n";
    out << "# frame <box l t r b> <ink l t r b>\n";
    out << "# Sizes, origins and rectangles are sprite pixels; a frame's image is density times as large.\n";
    for (const SpriteRecord& s : sprites) {
        out << "sprite " << s.name << ' ' << s.number << ' ' << s.file << ' ' << s.frames.size() << ' ' << s.fw << ' '
            << s.fh << ' ' << s.ox << ' ' << s.oy << ' ' << s.density << '\n';
        for (const FrameRecord& f : s.frames) out << "frame " << f.box << ' ' << f.ink << '\n';
    }
    out << "# background <number> <file> <tile_w> <tile_h> <band_top>\n";
    for (const BackgroundRecord& b : backgrounds)
        out << "background " << b.number << ' ' << b.file << ' ' << b.tile_w << ' ' << b.tile_h << ' ' << b.band_top
            << '\n';
    out << "# font <name> <file> <line_height> <pixel_size> <ascent> <bold|regular> <family>\n";
    out << "# glyph <codepoint> <sx> <sy> <w> <h> <xoff> <yoff> <advance>\n";
    out << "# missing <sx> <sy> <w> <h> <xoff> <yoff> <advance>: drawn for characters the sheet lacks\n";
    for (const FontRecord& f : fonts) {
        out << "font " << f.name << ' ' << f.file << ' ' << f.line_height;
        if (!f.family.empty())
            out << ' ' << f.pixel_size << ' ' << f.ascent << ' ' << (f.bold ? "bold" : "regular") << ' ' << f.family;
        out << '\n';
        for (const GlyphRecord& g : f.glyphs) out << "glyph " << g.codepoint << ' ' << Placed{g} << '\n';
        out << "missing " << Placed{f.missing} << '\n';
    }
}

void Manifest::save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    write(out);
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace artgen
