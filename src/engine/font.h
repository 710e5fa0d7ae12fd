#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Sprite;
class RunTimeText;

// A font is a set of glyph rectangles in one image. Text fonts come from baked glyph sheets;
// a sprite font takes each glyph from one frame of a sprite.
struct Glyph {
    int sx = 0, sy = 0, w = 0, h = 0;  // source rectangle (in the sheet or in the frame)
    int xoff = 0, yoff = 0;            // from the pen at the text's top-left
    int advance = 0;
    int frame = -1;        // the sprite frame of a sprite font's glyph
    bool outline = false;  // in no image: drawn as a hollow w x h box at the offsets, all view pixels
};

// A text font's sheet holds `density` pixels per view pixel: a glyph's rectangle and offsets are
// sheet pixels, its advance and the font's line height view pixels, the same at every density.
struct Font {
    // Glyphs are kept for code points below this, the Basic Multilingual Plane; the table
    // from code point to glyph is as long as the highest one a font holds.
    static constexpr unsigned kCodeLimit = 0x10000;

    std::string name;
    std::string file;                // glyph sheet; empty for a sprite font
    int image = -1;                  // the atlas's id of the sheet
    const Sprite* sprite = nullptr;  // the sprite of a sprite font
    int line_height = 0;
    int density = 1;  // sheet pixels per text pixel
    // The face the sheet was baked from (none for a sprite font): a text the sheet cannot draw
    // whole is drawn in its style at run time, through `run_time` when the front end gave one.
    std::string family;
    bool bold = false;
    int pixel_size = 0;
    int ascent = 0;  // from the text's top to its baseline
    RunTimeText* run_time = nullptr;

    // Texts are UTF-8. Without run-time text, a character the font lacks, and a malformed byte,
    // is drawn as the font's missing box, so that a name typed in any script shows where each
    // letter is.
    double width(std::string_view text) const;
    // Whether the sheet draws the text as it stands: each of its grapheme clusters is one
    // character the sheet has (or a malformed byte, its box). Anything else is run-time text.
    bool baked(std::string_view text) const;
    // Where the pen stands at byte `at` of the text as drawn, `at` on a cluster's edge.
    double offset(std::string_view text, std::size_t at) const;
    const Glyph& glyph(unsigned code) const {
        if (code < slots_.size() && slots_[code] != 0) return glyphs_[slots_[code] - 1];
        return missing_;
    }
    bool has(unsigned code) const { return code < slots_.size() && slots_[code] != 0; }
    const Glyph& missing() const { return missing_; }

    // code must be below kCodeLimit; a second glyph for a code point replaces the first.
    void set_glyph(unsigned code, const Glyph& g);
    void set_missing(const Glyph& g) { missing_ = g; }
    // For a sheet that bakes no missing box: an outline as tall and as far from the pen as
    // the capital H (or, without one, a share of the line).
    void outline_missing();

    // A proportional font from a sprite whose frames are the glyphs of `chars`, in order:
    // each glyph is as wide as its painted pixels, with `spacing` pixels between glyphs.
    static Font from_sprite(std::string name, const Sprite& sprite, std::string_view chars, int spacing);

private:
    std::vector<std::uint32_t> slots_;  // per code point, its glyph's place + 1, or 0
    std::vector<Glyph> glyphs_;
    Glyph missing_;
};

// Decodes one UTF-8 character at text[i], advancing i. A malformed sequence (a stray or
// truncated byte, an overlong form, a surrogate, a value beyond U+10FFFF) reads as
// kNotACharacter and is passed over up to the next byte that can start a character.
constexpr unsigned kNotACharacter = 0x110000;
unsigned next_codepoint(std::string_view text, std::size_t& i);

}  // namespace engine
