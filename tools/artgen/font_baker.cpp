#include "font_baker.hpp"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "canvas.hpp"
#include "glyph_packer.hpp"
#include "retouch.hpp"

namespace artgen {

namespace {

struct CodeRange {
    int first;
    int last;
};
// Printable ASCII and Latin-1, the characters names and scores can hold.
constexpr CodeRange kRanges[] = {{32, 126}, {160, 255}};
constexpr int kSheetWidth = 512;

struct Bitmap {
    GlyphRecord record;
    std::vector<std::uint8_t> coverage;  // w * h
};

int pixels(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

Bitmap render_glyph(FT_Face face, int codepoint, int ascender, const std::string& font) {
    if (FT_Get_Char_Index(face, static_cast<FT_ULong>(codepoint)) == 0)
        throw std::runtime_error(font + " has no glyph for U+" + std::to_string(codepoint));
    if (FT_Load_Char(face, static_cast<FT_ULong>(codepoint), FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0)
        throw std::runtime_error(font + ": cannot render U+" + std::to_string(codepoint));
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    Bitmap out;
    out.record.codepoint = codepoint;
    out.record.advance = pixels(slot->advance.x);
    if (bm.width == 0 || bm.rows == 0) return out;
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) throw std::runtime_error(font + ": unexpected bitmap format");
    out.record.w = static_cast<int>(bm.width);
    out.record.h = static_cast<int>(bm.rows);
    out.record.xoff = slot->bitmap_left;
    out.record.yoff = ascender - slot->bitmap_top;
    out.coverage.resize(static_cast<std::size_t>(out.record.w) * static_cast<std::size_t>(out.record.h));
    for (int y = 0; y < out.record.h; ++y)
        for (int x = 0; x < out.record.w; ++x)
            out.coverage[static_cast<std::size_t>(y * out.record.w + x)] = bm.buffer[y * bm.pitch + x];
    return out;
}

}  // namespace

FontRecord bake_font(const FontEntry& entry, FontLibrary& fonts, const std::filesystem::path& out_dir,
                     const std::string& file) {
    FT_Face face = fonts.face(entry.face);
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(entry.pixel_size)) != 0)
        throw std::runtime_error(entry.name + ": cannot set size");
    const int ascender = pixels(face->size->metrics.ascender);

    std::vector<Bitmap> glyphs;
    GlyphPacker packer(kSheetWidth);
    for (const CodeRange& range : kRanges) {
        for (int cp = range.first; cp <= range.last; ++cp) {
            Bitmap g = render_glyph(face, cp, ascender, entry.name);
            if (g.record.w > 0) {
                const GlyphPacker::Spot spot = packer.place(g.record.w, g.record.h);
                g.record.sx = spot.x;
                g.record.sy = spot.y;
            }
            glyphs.push_back(std::move(g));
        }
    }

    // Coverage goes into alpha with white colour so the engine can tint the text any colour.
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(kSheetWidth) * static_cast<std::size_t>(packer.height()));
    for (const Bitmap& g : glyphs)
        for (int y = 0; y < g.record.h; ++y)
            for (int x = 0; x < g.record.w; ++x)
                sheet[static_cast<std::size_t>((g.record.sy + y) * kSheetWidth + g.record.sx + x)] =
                    g.coverage[static_cast<std::size_t>(y * g.record.w + x)];
    Canvas canvas(kSheetWidth, packer.height());
    retouch(canvas.cr(), [&](int x, int y, const Rgba&) {
        return Rgba{1, 1, 1, sheet[static_cast<std::size_t>(y * kSheetWidth + x)] / 255.0};
    });
    canvas.write_png(out_dir / file);

    FontRecord record{entry.name, file, pixels(face->size->metrics.height), {}};
    for (const Bitmap& g : glyphs) record.glyphs.push_back(g.record);
    return record;
}

}  // namespace artgen
