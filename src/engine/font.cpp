/*
 * Decodes UTF-8, measures text and fills a font's glyph table. Measuring adds up baked advances,
 * or asks the shaper for the whole line when the sheet lacks part of the text.
 */
#include "engine/font.h"

#include <algorithm>
#include <cmath>

#include "engine/graphemes.h"
#include "engine/run_time_text.h"
#include "engine/sprite.h"

namespace engine {

namespace {
// The shortest code point each length of sequence may carry; anything shorter is overlong.
constexpr unsigned kShortest[] = {0, 0x80, 0x800, 0x10000};

// A portrait box, like the capital letters beside it, with a gap either side.
Glyph outline_box(int top, int height, int gap) {
    Glyph g;
    g.outline = true;
    // At the least height of 3, one-pixel sides still leave a hole in the middle.
    g.h = std::max(height, 3);
    g.w = std::max(static_cast<int>(std::lround(g.h * 0.6)), 3);
    g.xoff = gap;
    g.yoff = top;
    // Height 10 and gap 1 give a width of 6 and an advance of 8.
    g.advance = g.w + 2 * gap;
    return g;
}
}  // namespace

// Needs i inside the text and moves it at least one byte, so loops over malformed text end. A byte
// that breaks a sequence is not consumed: E2 41 gives kNotACharacter, then 'A'.
unsigned next_codepoint(std::string_view t, std::size_t& i) {
    const auto b = static_cast<unsigned char>(t[i++]);
    if (b < 0x80) return b;
    // C0 and C1 could only start overlong forms, F5 and up only values beyond U+10FFFF.
    const int extra = (b >= 0xF5) ? -1 : (b >= 0xF0) ? 3 : (b >= 0xE0) ? 2 : (b >= 0xC2) ? 1 : -1;
    if (extra < 0) return kNotACharacter;
    // The shift leaves the lead byte's payload bits: for C3 A9 the mask is 0x1F, giving 3, and the
    // loop makes it 0xE9.
    unsigned cp = b & (0x3Fu >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= t.size() || (static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) return kNotACharacter;
        cp = (cp << 6) | (static_cast<unsigned char>(t[i++]) & 0x3F);
    }
    if (cp < kShortest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return kNotACharacter;
    return cp;
}

double Font::width(std::string_view text) const {
    if (run_time && !baked(text)) return run_time->line(*this, text).width;
    double w = 0;
    for (std::size_t i = 0; i < text.size();) w += glyph(next_codepoint(text, i)).advance;
    return w;
}

bool Font::baked(std::string_view text) const {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t end = cluster_end(text, i);
        const unsigned code = next_codepoint(text, i);
        // A cluster of several code points needs the shaper even if each has a glyph. Malformed
        // bytes do not count as lacking.
        if (i != end || (code != kNotACharacter && !has(code))) return false;
    }
    return true;
}

double Font::offset(std::string_view text, std::size_t at) const {
    if (run_time && !baked(text)) return run_time->line(*this, text).offset(at);
    // `at` counts bytes, and one past the end gives the full width.
    return width(text.substr(0, std::min(at, text.size())));
}

// A slot holds the glyph's index plus one, so 0 means none; setting a code again overwrites its
// glyph in place.
void Font::set_glyph(unsigned code, const Glyph& g) {
    if (code >= slots_.size()) slots_.resize(code + 1, 0);
    if (slots_[code] != 0) {
        glyphs_[slots_[code] - 1] = g;
        return;
    }
    glyphs_.push_back(g);
    slots_[code] = static_cast<std::uint32_t>(glyphs_.size());
}

void Font::outline_missing() {
    if (has('H')) {
        // In view pixels, as an outline is drawn.
        const Glyph& h = glyph('H');
        missing_ = outline_box(h.yoff / density, h.h / density, h.xoff / density);
    } else {
        // A line height of 20 gives top 4, height 12 and gap 2.
        missing_ = outline_box(line_height / 5, line_height * 3 / 5, line_height / 10);
    }
}

Font Font::from_sprite(std::string name, const Sprite& sprite, std::string_view chars, int spacing) {
    Font f;
    f.name = std::move(name);
    // The font keeps a pointer, so the sprite must outlive it.
    f.sprite = &sprite;
    f.line_height = sprite.frame_height;
    int ink_top = sprite.frame_height, ink_bottom = 0;
    int frame = 0;
    for (std::size_t i = 0; i < chars.size() && frame < sprite.frame_count(); ++frame) {
        const unsigned code = next_codepoint(chars, i);
        // A skipped character still uses up its frame, which keeps later characters matched to
        // theirs.
        if (code >= kCodeLimit) continue;
        const FrameRects& r = sprite.frames[static_cast<std::size_t>(frame)];
        Glyph g;
        g.frame = frame;
        g.sx = r.ink_left;
        g.sy = 0;
        g.w = r.ink_right - r.ink_left;
        g.h = sprite.frame_height;
        g.advance = g.w + spacing;
        f.set_glyph(code, g);
        // The starting values are reversed, so with no glyph set the bottom stays above the top
        // and outline_missing() chooses the box.
        ink_top = std::min(ink_top, r.ink_top);
        ink_bottom = std::max(ink_bottom, r.ink_bottom);
    }
    // The box stands as tall as the painted glyphs, spaced like them.
    if (ink_bottom > ink_top)
        f.missing_ = outline_box(ink_top, ink_bottom - ink_top, spacing / 2);
    else
        f.outline_missing();
    return f;
}

}  // namespace engine
