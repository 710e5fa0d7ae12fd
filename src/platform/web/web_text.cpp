/*
 * Has the page lay a text out, then copies each piece of the result into the glyph pages and
 * records where it stands. The page is asked in device pixels, and the line is given back in the
 * game's units, divided by the density.
 */
#include "platform/web/web_text.h"

#include <emscripten.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/font.h"
#include "engine/glyph_pages.h"

namespace {
EM_JS(int, page_lay_out_text, (const char* text, const char* family, int bold, int size, int ascent, int height),
      { return Module.wd.textLayOut(UTF8ToString(text), UTF8ToString(family), bold != 0, size, ascent, height); });
EM_JS(int, page_text_width, (), { return Module.wd.textWidth(); });
EM_JS(void, page_text_piece, (int k, int* out), { Module.wd.textPiece(k, out); });
EM_JS(void, page_text_pixels, (int k, std::uint32_t* out), { Module.wd.textPixels(k, out); });
}  // namespace

engine::TextLine WebText::shape(const engine::Font& font, std::string_view text, engine::GlyphPages& pages) {
    engine::TextLine line;
    const double density = pages.density();
    // Rounded to the nearest pixel but never below 1: at density 1.5 a size of 15 becomes 23.
    auto device = [density](int v) { return std::max(1, static_cast<int>(std::lround(v * density))); };
    const std::string s(text);
    // The width and piece calls below carry no text: they read the layout made here, so this call
    // must come first.
    const int pieces = page_lay_out_text(s.c_str(), font.family.c_str(), font.bold ? 1 : 0, device(font.pixel_size),
                                         device(font.ascent), device(font.line_height));
    std::vector<std::uint32_t> px;
    for (int k = 0; k < pieces; ++k) {
        int piece[4] = {0, 0, 0, 0};  // x in 64ths, width, height, in colour
        page_text_piece(k, piece);
        const int w = piece[1], h = piece[2];
        const engine::GlyphPages::Spot at = pages.place(w, h);
        // A piece that finds no place is skipped, yet the line's width still counts it.
        if (at.image < 0) continue;
        px.assign(static_cast<std::size_t>(w) * h, 0);
        page_text_pixels(k, px.data());
        pages.write(at, px.data(), w, h);
        // At density 2, an x of 96 is 1.5 device pixels, so 0.75 in the line.
        line.glyphs.push_back(
            {at.image, at.x, at.y, w, h, piece[0] / 64.0 / density, 0, w / density, h / density, piece[3] != 0});
    }
    line.width = page_text_width() / 64.0 / density;
    // The page's own field edits the text, so the line's only edges are its ends.
    line.stops = {{0, 0.0}, {text.size(), line.width}};
    return line;
}
