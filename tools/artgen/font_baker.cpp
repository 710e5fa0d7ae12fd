#include "font_baker.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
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
// The scripts a player's name is likely to be typed in: printable ASCII, Latin-1, Latin
// Extended-A, Greek and Cyrillic. The ranges hold some unassigned points, which have no glyph.
constexpr CodeRange kRanges[] = {{0x20, 0x7E}, {0xA0, 0xFF}, {0x100, 0x17F}, {0x370, 0x3FF}, {0x400, 0x4FF}};
// Denser sheets are wider, so that even the largest stays within one texture page of the 2048
// pixels a GPU is sure to take, a pixel of margin either side.
int sheet_width(int density) { return density == 1 ? 512 : 2046; }

struct Bitmap {
    GlyphRecord record;
    std::vector<std::uint8_t> coverage;  // w * h
};

int pixels(FT_Pos value) { return static_cast<int>((value + 32) >> 6); }

// Nothing when the face has no glyph for the code point. `ascender` is the baseline's depth
// below the text's top, in sheet pixels.
std::optional<Bitmap> render_glyph(FT_Face face, int codepoint, int ascender, const std::string& font) {
    if (FT_Get_Char_Index(face, static_cast<FT_ULong>(codepoint)) == 0) return std::nullopt;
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

// The box's coverage: its record's rectangle, inked `side` pixels in from each edge.
void outline_box(Bitmap& box, int side) {
    const GlyphRecord& r = box.record;
    box.coverage.resize(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h));
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            const bool edge = x < side || x >= r.w - side || y < side || y >= r.h - side;
            box.coverage[static_cast<std::size_t>(y * r.w + x)] = edge ? 255 : 0;
        }
}

// What a character the sheet lacks is drawn as: a hollow portrait box as tall as the capital
// H and as far from the pen, its sides a tenth of its height, so a name in a script the game
// has no letters for still shows one mark per character. Whole pixels keep it crisp.
Bitmap missing_box(const GlyphRecord& capital) {
    Bitmap box;
    GlyphRecord& r = box.record;
    r.h = capital.h;
    r.w = std::max(3, static_cast<int>(std::lround(r.h * 0.6)));
    r.xoff = capital.xoff;
    r.yoff = capital.yoff;
    r.advance = r.w + 2 * capital.xoff;
    outline_box(box, std::max(1, static_cast<int>(std::lround(r.h * 0.1))));
    return box;
}

// The plain font's missing box at a density: the same box, every pixel of it `density` across.
Bitmap scaled_box(const GlyphRecord& plain, int density) {
    Bitmap box;
    GlyphRecord& r = box.record;
    r = plain;
    r.w *= density, r.h *= density, r.xoff *= density, r.yoff *= density;
    outline_box(box, std::max(1, static_cast<int>(std::lround(plain.h * 0.1))) * density);
    return box;
}

}  // namespace

FontRecord bake_font(const FontEntry& entry, FontLibrary& fonts, const std::filesystem::path& out_dir,
                     const std::string& file, const FontRecord* plain, int density) {
    if (!plain) density = 1;
    FT_Face face = fonts.face(entry.face);
    auto set_size = [&](int size) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0)
            throw std::runtime_error(entry.name + ": cannot set size");
    };
    // The plain size's baseline, so that a denser sheet's letters stand where the plain ones do.
    set_size(entry.pixel_size);
    const int ascender = pixels(face->size->metrics.ascender);
    const int line_height = pixels(face->size->metrics.height);
    set_size(entry.pixel_size * density);

    std::vector<Bitmap> glyphs;
    for (const CodeRange& range : kRanges)
        for (int cp = range.first; cp <= range.last; ++cp)
            if (std::optional<Bitmap> g = render_glyph(face, cp, ascender * density, entry.name))
                glyphs.push_back(std::move(*g));
    Bitmap box;
    if (plain) {
        // Advances in text pixels, the plain font's.
        if (plain->glyphs.size() != glyphs.size()) throw std::runtime_error(entry.name + ": glyphs differ by size");
        for (std::size_t i = 0; i < glyphs.size(); ++i) glyphs[i].record.advance = plain->glyphs[i].advance;
        box = scaled_box(plain->missing, density);
    } else {
        const auto capital =
            std::find_if(glyphs.begin(), glyphs.end(), [](const Bitmap& g) { return g.record.codepoint == 'H'; });
        if (capital == glyphs.end() || capital->record.h == 0)
            throw std::runtime_error(entry.name + " has no capital H");
        box = missing_box(capital->record);
    }

    // Tallest first, so each shelf holds glyphs of about one height and little of it is empty.
    std::vector<Bitmap*> order;
    for (Bitmap& g : glyphs)
        if (g.record.w > 0) order.push_back(&g);
    order.push_back(&box);
    std::stable_sort(order.begin(), order.end(),
                     [](const Bitmap* a, const Bitmap* b) { return a->record.h > b->record.h; });
    const int width = sheet_width(density);
    GlyphPacker packer(width);
    for (Bitmap* g : order) {
        const GlyphPacker::Spot spot = packer.place(g->record.w, g->record.h);
        g->record.sx = spot.x;
        g->record.sy = spot.y;
    }

    // Coverage goes into alpha with white colour so the engine can tint the text any colour.
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(width) * static_cast<std::size_t>(packer.height()));
    for (const Bitmap* g : order)
        for (int y = 0; y < g->record.h; ++y)
            for (int x = 0; x < g->record.w; ++x)
                sheet[static_cast<std::size_t>((g->record.sy + y) * width + g->record.sx + x)] =
                    g->coverage[static_cast<std::size_t>(y * g->record.w + x)];
    Canvas canvas(width, packer.height());
    retouch(canvas.cr(), [&](int x, int y, const Rgba&) {
        return Rgba{1, 1, 1, sheet[static_cast<std::size_t>(y * width + x)] / 255.0};
    });
    canvas.write_png(out_dir / file);

    // The sizes the run-time text is drawn in the style of are text pixels, the plain size's.
    FontRecord record;
    record.name = entry.name;
    record.file = file;
    record.line_height = line_height;
    record.density = density;
    record.pixel_size = entry.pixel_size;
    record.ascent = ascender;
    record.bold = (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    record.family = face->family_name ? face->family_name : "";
    record.missing = box.record;
    for (const Bitmap& g : glyphs) record.glyphs.push_back(g.record);
    return record;
}

}  // namespace artgen
