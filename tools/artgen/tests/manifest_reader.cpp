/*
 * Rebuilds a Manifest from its text form, one record per line, with the first word choosing how
 * the rest is parsed. Records join one shared Manifest in file order, and frame, glyph and missing
 * lines attach to the last sprite or font, so line order matters. The top file is read first, then
 * the files its density lines name; a malformed line throws and nothing is returned.
 */
#include "manifest_reader.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace artgen::testing {

namespace {

// Reads one value per argument, left to right, then tries for one more word: getting it means the
// line is too long, so short and overlong lines both throw.
template <class... T>
void fields(std::istringstream& in, const std::string& line, T&... out) {
    (in >> ... >> out);
    std::string extra;
    if (!in || (in >> extra)) throw std::runtime_error("bad record: " + line);
}

// A sprite record's density may be left out (manifests from before it existed): 1.
void sprite_fields(std::istringstream& in, const std::string& line, SpriteRecord& s, std::size_t& frames) {
    in >> s.name >> s.number >> s.file >> frames >> s.fw >> s.fh >> s.ox >> s.oy;
    if (!in) throw std::runtime_error("bad record: " + line);
    // Tests eof rather than the stream's state, since skipping blanks at the end can set the fail
    // bit too. Returning here leaves density at its default.
    if (in >> std::ws; in.eof()) return;
    fields(in, line, s.density);
    if (s.density < 1) throw std::runtime_error("bad density: " + line);
}

// Reads one file's records into m; the files of other densities it names are read after it.
void read_into(const std::filesystem::path& file, Manifest& m, std::vector<std::string>& more) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file.string());
    std::size_t frames_due = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line.starts_with('#')) continue;
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        // A sprite announcing 2 frames sets frames_due to 2; a background after only one frame
        // line finds it at 1 and throws here. Blank and comment lines may stand between frames, as
        // they are skipped above.
        if (frames_due > 0 && kind != "frame") throw std::runtime_error("missing frame lines before: " + line);
        if (kind == "sprite") {
            SpriteRecord s;
            std::size_t frames = 0;
            sprite_fields(words, line, s, frames);
            m.sprites.push_back(s);
            frames_due = frames;
        } else if (kind == "frame") {
            if (frames_due == 0) throw std::runtime_error("stray frame line: " + line);
            FrameRecord f;
            fields(words, line, f.box.left, f.box.top, f.box.right, f.box.bottom, f.ink.left, f.ink.top, f.ink.right,
                   f.ink.bottom);
            m.sprites.back().frames.push_back(f);
            --frames_due;
        } else if (kind == "density") {
            // The number is parsed only to check the line's form; sprites, backgrounds and fonts
            // carry their own density.
            int density = 0;
            std::string other;
            fields(words, line, density, other);
            more.push_back(other);
        } else if (kind == "background") {
            BackgroundRecord b;
            fields(words, line, b.number, b.file, b.tile_w, b.tile_h, b.band_top, b.density);
            m.backgrounds.push_back(b);
        } else if (kind == "font") {
            FontRecord f;
            // fields() would reject a family with a space in it, such as DejaVu Sans, so getline
            // takes whatever remains of the line.
            words >> f.name >> f.file >> f.line_height >> f.density;
            if (!words) throw std::runtime_error("bad record: " + line);
            // The face it was baked from, its family the rest of the line; absent in manifests
            // from before it existed.
            if (words >> std::ws; !words.eof()) {
                std::string weight;
                words >> f.pixel_size >> f.ascent >> weight >> std::ws;
                std::getline(words, f.family);
                if (!words || (weight != "bold" && weight != "regular") || f.family.empty())
                    throw std::runtime_error("bad record: " + line);
                f.bold = weight == "bold";
            }
            m.fonts.push_back(f);
        } else if (kind == "glyph") {
            if (m.fonts.empty()) throw std::runtime_error("glyph before any font: " + line);
            GlyphRecord g;
            fields(words, line, g.codepoint, g.sx, g.sy, g.w, g.h, g.xoff, g.yoff, g.advance);
            m.fonts.back().glyphs.push_back(g);
        } else if (kind == "missing") {
            if (m.fonts.empty()) throw std::runtime_error("missing box before any font: " + line);
            GlyphRecord& g = m.fonts.back().missing;
            fields(words, line, g.sx, g.sy, g.w, g.h, g.xoff, g.yoff, g.advance);
        } else {
            throw std::runtime_error("unknown record: " + line);
        }
    }
    if (frames_due > 0) throw std::runtime_error("manifest ends inside a sprite");
}

}  // namespace

Manifest read_manifest(const std::filesystem::path& file) {
    Manifest m;
    std::vector<std::string> more;
    read_into(file, m, more);
    // Names such as x3/manifest.txt are resolved against the top file's folder. Density lines
    // inside these files are parsed but not followed, so reading goes one level deep.
    for (const std::string& other : more) {
        std::vector<std::string> none;
        read_into(file.parent_path() / other, m, none);
    }
    return m;
}

}  // namespace artgen::testing
