/*
 * Writes the records of drawn art as line-based text, one file per density. save() takes the list
 * of files from densities(), opens each at the path folder() builds and has write() fill it.
 * write() builds its density lines from the same two functions, so the main file names exactly the
 * others that save() writes. Sprites of any density go into the main file, while backgrounds and
 * fonts are filtered by theirs.
 */
#include "manifest.hpp"

#include <fstream>
#include <set>
#include <stdexcept>

namespace artgen {

namespace {

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << b.left << ' ' << b.top << ' ' << b.right << ' ' << b.bottom;
}

// A glyph's rectangle, offsets and advance: the fields a glyph and the missing box share.
struct Placed {
    // Refers to the glyph without copying it, so use it only while that record lives, as the
    // temporaries in write() do.
    const GlyphRecord& g;
};
std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << p.g.sx << ' ' << p.g.sy << ' ' << p.g.w << ' ' << p.g.h << ' ' << p.g.xoff << ' ' << p.g.yoff << ' '
               << p.g.advance;
}

}  // namespace

// For "manifest.txt", density 1 gives "manifest.txt" and density 2 gives "x2/manifest.txt".
std::string Manifest::folder(const std::string& kind, int density) {
    return density == 1 ? kind : "x" + std::to_string(density) + "/" + kind;
}

std::vector<int> Manifest::densities() const {
    // Starting from 1 keeps the main file in the list even with no backgrounds or fonts. The set
    // drops duplicates and sorts: backgrounds at 1 and 2 with fonts at 2 and 3 give 1, 2, 3.
    std::set<int> all{1};
    for (const BackgroundRecord& b : backgrounds) all.insert(b.density);
    for (const FontRecord& f : fonts) all.insert(f.density);
    return {all.begin(), all.end()};
}

void Manifest::write(std::ostream& out, int density) const {
    out << "# Whisker Dash art, written by artgen. Paths are relative to the main manifest's folder.\n";
    if (density == 1) {
        out << "# sprite <name> <number> <file> <frames> <fw> <fh> <ox> <oy> <density>\n";
        out << "# frame <box l t r b> <ink l t r b>\n";
        out << "# Sizes, origins and rectangles are sprite pixels; a frame's image is density times as large.\n";
        for (const SpriteRecord& s : sprites) {
            // The frame count comes before the frame lines, so it tells how many of them belong to
            // this sprite.
            out << "sprite " << s.name << ' ' << s.number << ' ' << s.file << ' ' << s.frames.size() << ' ' << s.fw
                << ' ' << s.fh << ' ' << s.ox << ' ' << s.oy << ' ' << s.density << '\n';
            for (const FrameRecord& f : s.frames) out << "frame " << f.box << ' ' << f.ink << '\n';
        }
        out << "# density <density> <file>: the backgrounds and fonts drawn at another density\n";
        for (const int d : densities())
            if (d != 1) out << "density " << d << ' ' << folder("manifest.txt", d) << '\n';
    }
    out << "# background <number> <file> <tile_w> <tile_h> <band_top> <density>\n";
    out << "# The tile's sizes are the same at every density, its image density times as many pixels.\n";
    for (const BackgroundRecord& b : backgrounds)
        if (b.density == density)
            out << "background " << b.number << ' ' << b.file << ' ' << b.tile_w << ' ' << b.tile_h << ' ' << b.band_top
                << ' ' << b.density << '\n';
    out << "# font <name> <file> <line_height> <density> <pixel_size> <ascent> <bold|regular> <family>\n";
    out << "# glyph <codepoint> <sx> <sy> <w> <h> <xoff> <yoff> <advance>\n";
    out << "# missing <sx> <sy> <w> <h> <xoff> <yoff> <advance>: drawn for characters the sheet lacks\n";
    out << "# The line height and the advances are text pixels, the same at every density; a glyph's rectangle\n";
    out << "# and offsets are sheet pixels, density times as many.\n";
    for (const FontRecord& f : fonts) {
        if (f.density != density) continue;
        out << "font " << f.name << ' ' << f.file << ' ' << f.line_height << ' ' << f.density;
        // Without a family the line ends after the density. The family goes last, so spaces in it
        // can't shift the other fields.
        if (!f.family.empty())
            out << ' ' << f.pixel_size << ' ' << f.ascent << ' ' << (f.bold ? "bold" : "regular") << ' ' << f.family;
        out << '\n';
        for (const GlyphRecord& g : f.glyphs) out << "glyph " << g.codepoint << ' ' << Placed{g} << '\n';
        out << "missing " << Placed{f.missing} << '\n';
    }
}

void Manifest::save(const std::filesystem::path& folder_path) const {
    for (const int d : densities()) {
        const std::filesystem::path file = folder_path / folder("manifest.txt", d);
        // Binary mode keeps line ends as "\n" on every platform. Opening a stream creates no
        // folders, so "x2" and the like must already exist or this throws.
        std::ofstream out(file, std::ios::binary);
        if (!out) throw std::runtime_error("cannot write " + file.string());
        write(out, d);
        // Flushing here brings out errors in buffered writes, which the stream's destructor would
        // swallow.
        if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace artgen
