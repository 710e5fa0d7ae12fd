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
    int density = 1;   // image pixels per tile pixel; the tile's sizes stay in tile pixels
};

// A glyph's rectangle and offsets are sheet pixels; its advance is text pixels, the same at every
// density, so that text is laid out alike whichever sheet draws it.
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
    int line_height = 0;  // text pixels
    int density = 1;      // sheet pixels per text pixel
    std::vector<GlyphRecord> glyphs;
    GlyphRecord missing;  // the box drawn for characters the sheet lacks (no code point)
    // The face, for the text the sheet lacks, which the game draws from it at run time; none
    // when the family is empty.
    std::string family;
    bool bold = false;
    int pixel_size = 0;
    int ascent = 0;
};

// Everything the engine loads, in the text form it parses. The main file holds the sprites and
// the density-1 backgrounds and fonts and names a file for each other density, which holds that
// density's: a reader takes only the density it draws at.
struct Manifest {
    std::vector<SpriteRecord> sprites;
    std::vector<BackgroundRecord> backgrounds;
    std::vector<FontRecord> fonts;

    // The main file (density 1), or the file of another density.
    void write(std::ostream& out, int density = 1) const;
    // manifest.txt in the folder, and each other density's file.
    void save(const std::filesystem::path& folder) const;
    // Where the art of a density goes, relative to the main file: density 1 in the folders of
    // old, each other in a folder of its own, so that a page can fetch only what its screen uses.
    static std::string folder(const std::string& kind, int density);
    // The densities the backgrounds and fonts come at, the least first.
    std::vector<int> densities() const;
};

}  // namespace artgen
