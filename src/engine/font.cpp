#include "engine/font.h"

#include "engine/sprite.h"

namespace engine {

unsigned next_codepoint(std::string_view t, std::size_t& i) {
    const auto b = static_cast<unsigned char>(t[i++]);
    if (b < 0x80) return b;
    int extra = (b >= 0xF0) ? 3 : (b >= 0xE0) ? 2 : (b >= 0xC0) ? 1 : -1;
    if (extra < 0) return '?';
    unsigned cp = b & (0x3Fu >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= t.size() || (static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) return '?';
        cp = (cp << 6) | (static_cast<unsigned char>(t[i++]) & 0x3F);
    }
    return cp;
}

const Glyph* Font::glyph(unsigned code) const {
    if (code < glyphs.size() && glyphs[code].present) return &glyphs[code];
    if (glyphs['?'].present) return &glyphs['?'];
    return nullptr;
}

double Font::width(std::string_view text) const {
    double w = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (const Glyph* g = glyph(next_codepoint(text, i))) w += g->advance;
    }
    return w;
}

Font Font::from_sprite(std::string name, const Sprite& sprite, std::string_view chars, int spacing) {
    Font f;
    f.name = std::move(name);
    f.sprite = &sprite;
    f.line_height = sprite.frame_height;
    int frame = 0;
    for (std::size_t i = 0; i < chars.size() && frame < sprite.frame_count(); ++frame) {
        const unsigned code = next_codepoint(chars, i);
        if (code >= f.glyphs.size()) continue;
        const FrameRects& r = sprite.frames[static_cast<std::size_t>(frame)];
        Glyph& g = f.glyphs[code];
        g.present = true;
        g.frame = frame;
        g.sx = r.ink_left;
        g.sy = 0;
        g.w = r.ink_right - r.ink_left;
        g.h = sprite.frame_height;
        g.advance = g.w + spacing;
    }
    return f;
}

}  // namespace engine
