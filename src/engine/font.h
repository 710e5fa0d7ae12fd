#pragma once
#include <array>
#include <string>
#include <string_view>

namespace engine {

struct Sprite;

// A font is a set of glyph rectangles in one image. Text fonts come from baked glyph sheets;
// a sprite font takes each glyph from one frame of a sprite.
struct Glyph {
    bool present = false;
    int sx = 0, sy = 0, w = 0, h = 0;  // source rectangle (in the sheet or in the frame)
    int xoff = 0, yoff = 0;            // from the pen at the text's top-left
    int advance = 0;
    int frame = -1;  // the sprite frame of a sprite font's glyph
};

struct Font {
    std::string name;
    std::string file;                 // glyph sheet; empty for a sprite font
    int image = -1;                   // the atlas's id of the sheet
    const Sprite* sprite = nullptr;   // the sprite of a sprite font
    int line_height = 0;
    std::array<Glyph, 256> glyphs{};  // Latin-1

    // Texts are UTF-8; characters the font lacks are drawn as '?'.
    double width(std::string_view text) const;
    const Glyph* glyph(unsigned code) const;

    // A proportional font from a sprite whose frames are the glyphs of `chars`, in order:
    // each glyph is as wide as its painted pixels, with `spacing` pixels between glyphs.
    static Font from_sprite(std::string name, const Sprite& sprite, std::string_view chars, int spacing);
};

// Decodes one UTF-8 character at text[i], advancing i; malformed bytes read as '?'.
unsigned next_codepoint(std::string_view text, std::size_t& i);

}  // namespace engine
