#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "box.hpp"

namespace artgen {

struct FrameRecord {
    Box box;  // collision box
    Box ink;  // bounding box of pixels with alpha > 0
};

struct SpriteRecord {
    std::string name;
    int number = -1;
    std::string file;  // "-" for a mask without an image
    int fw = 0;
    int fh = 0;
    int ox = 0;
    int oy = 0;
    int density = 1;  // image pixels per sprite pixel; everything else is in sprite pixels
    std::vector<FrameRecord> frames;
};

struct BackgroundRecord {
    int number = 0;
    std::string file;
    int tile_w = 0;
    int tile_h = 0;
    int band_top = 0;  // first tile row held by the image
};

struct GlyphRecord {
    int codepoint = 0;
    int sx = 0;
    int sy = 0;
    int w = 0;
    int h = 0;
    int xoff = 0;  // from the pen (text's top-left) to the glyph rectangle
    int yoff = 0;
    int advance = 0;
};

struct FontRecord {
    std::string name;
    std::string file;
    int line_height = 0;
    std::vector<GlyphRecord> glyphs;
    GlyphRecord missing;  // the box drawn for characters the sheet lacks (no code point)
    // The face, for the text the sheet lacks, which the game draws from it at run time; none
    // when the family is empty.
    std::string family;
    bool bold = false;
    int pixel_size = 0;
    int ascent = 0;
};

// Everything the engine loads, in the text form it parses.
struct Manifest {
    std::vector<SpriteRecord> sprites;
    std::vector<BackgroundRecord> backgrounds;
    std::vector<FontRecord> fonts;

    void write(std::ostream& out) const;
    void save(const std::filesystem::path& file) const;
};

}  // namespace artgen
