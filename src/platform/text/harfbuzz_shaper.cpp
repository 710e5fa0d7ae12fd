#include "platform/text/harfbuzz_shaper.h"

#include <fribidi.h>

#include FT_OUTLINE_H
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/font.h"
#include "engine/glyph_pages.h"
#include "engine/graphemes.h"

namespace {
// A face with no bold of its own is drawn heavier by this share of the size, as FreeType's own
// emboldening does.
constexpr int kEmboldenShare = 24;

struct Cluster {
    std::size_t byte = 0;          // where it starts in the text
    std::size_t first = 0, n = 0;  // its code points
    const Face* face = nullptr;    // none: a box
    int level = 0;                 // its bidi embedding level: odd reads right to left
    double x0 = 0, x1 = 0;         // where it stands, font pixels
    bool placed = false;
};

// A stretch of clusters drawn in one face in one direction, shaped as one.
struct Run {
    std::size_t first = 0, count = 0;  // clusters
};

// Bidi's last step: from the highest level down to the lowest odd one, every stretch at that
// level or above is turned round.
template <class T, class Level>
void reorder(std::vector<T>& items, Level level) {
    int high = 0, low_odd = 1000;
    for (const T& t : items) {
        high = std::max(high, level(t));
        if (level(t) % 2) low_odd = std::min(low_odd, level(t));
    }
    for (int l = high; l >= low_odd; --l)
        for (std::size_t i = 0; i < items.size();) {
            if (level(items[i]) < l) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < items.size() && level(items[j]) >= l) ++j;
            std::reverse(items.begin() + static_cast<std::ptrdiff_t>(i),
                         items.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
}

std::uint32_t white(std::uint8_t coverage) { return static_cast<std::uint32_t>(coverage) << 24 | 0xFFFFFFu; }

// A colour bitmap (premultiplied BGRA) scaled to the size wanted, each pixel the mean of what it
// covers, and made straight ARGB.
std::vector<std::uint32_t> scaled_colour(const FT_Bitmap& bm, int w, int h) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * h, 0);
    const double kx = static_cast<double>(bm.width) / w, ky = static_cast<double>(bm.rows) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int x0 = static_cast<int>(x * kx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * kx));
            const int y0 = static_cast<int>(y * ky), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * ky));
            double sum[4] = {0, 0, 0, 0};
            int n = 0;
            for (int sy = y0; sy < std::min(y1, static_cast<int>(bm.rows)); ++sy)
                for (int sx = x0; sx < std::min(x1, static_cast<int>(bm.width)); ++sx, ++n)
                    for (int c = 0; c < 4; ++c) sum[c] += bm.buffer[sy * bm.pitch + sx * 4 + c];
            if (n == 0) continue;
            const double a = sum[3] / n;
            if (a <= 0) continue;
            auto straight = [&](double v) {
                return static_cast<std::uint32_t>(std::clamp(std::lround(v / n * 255 / a), 0L, 255L));
            };
            out[static_cast<std::size_t>(y) * w + x] = static_cast<std::uint32_t>(std::lround(a)) << 24 |
                                                       straight(sum[2]) << 16 | straight(sum[1]) << 8 |
                                                       straight(sum[0]);
        }
    return out;
}

// The bitmap strike of a colour face nearest above the size wanted (or its largest).
int best_strike(FT_Face f, int size) {
    int best = 0;
    for (int i = 0; i < f->num_fixed_sizes; ++i) {
        const int h = f->available_sizes[i].height, b = f->available_sizes[best].height;
        if ((h >= size && (b < size || h < b)) || (b < size && h > b)) best = i;
    }
    return best;
}
}  // namespace

const HarfBuzzShaper::Drawn& HarfBuzzShaper::drawn(const Face& face, unsigned glyph, int size,
                                                   engine::GlyphPages& pages) {
    auto [it, fresh] = drawn_.try_emplace({face.id, glyph, size});
    Drawn& d = it->second;
    if (!fresh) return d;
    FT_Face f = face.ft;
    std::vector<std::uint32_t> px;
    if (FT_HAS_FIXED_SIZES(f) && !FT_IS_SCALABLE(f)) {
        // A bitmap emoji face: its picture at the nearest strike, scaled to the text's size.
        if (FT_Select_Size(f, best_strike(f, size)) != 0 || FT_Load_Glyph(f, glyph, FT_LOAD_COLOR) != 0) return d;
        const FT_Bitmap& bm = f->glyph->bitmap;
        if (bm.pixel_mode != FT_PIXEL_MODE_BGRA || bm.width == 0 || bm.rows == 0) return d;
        const double k = static_cast<double>(size) / f->size->metrics.y_ppem;
        d.w = std::max(1, static_cast<int>(std::lround(bm.width * k)));
        d.h = std::max(1, static_cast<int>(std::lround(bm.rows * k)));
        d.left = f->glyph->bitmap_left * k;
        d.top = f->glyph->bitmap_top * k;
        px = scaled_colour(bm, d.w, d.h);
    } else {
        // Rendered as the baked sheets are: hinted, grey coverage, white to be tinted.
        if (FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(size)) != 0) return d;
        const FT_Int32 load = FT_LOAD_TARGET_NORMAL | (face.colour ? FT_LOAD_COLOR : 0);
        if (FT_Load_Glyph(f, glyph, load) != 0) return d;
        if (face.embolden && f->glyph->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_Outline_Embolden(&f->glyph->outline, size * 64 / kEmboldenShare);
        if (FT_Render_Glyph(f->glyph, FT_RENDER_MODE_NORMAL) != 0) return d;
        const FT_Bitmap& bm = f->glyph->bitmap;
        if (bm.width == 0 || bm.rows == 0) return d;
        d.w = static_cast<int>(bm.width);
        d.h = static_cast<int>(bm.rows);
        d.left = f->glyph->bitmap_left;
        d.top = f->glyph->bitmap_top;
        px.resize(static_cast<std::size_t>(d.w) * d.h);
        for (int y = 0; y < d.h; ++y)
            for (int x = 0; x < d.w; ++x) {
                const unsigned char* row = bm.buffer + y * bm.pitch;
                std::uint32_t& p = px[static_cast<std::size_t>(y) * d.w + x];
                if (bm.pixel_mode == FT_PIXEL_MODE_BGRA) {
                    const unsigned char* c = row + x * 4;
                    const unsigned a = c[3];
                    auto straight = [a](unsigned v) { return a ? std::min(255u, v * 255 / a) : 0u; };
                    p = a << 24 | straight(c[2]) << 16 | straight(c[1]) << 8 | straight(c[0]);
                } else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
                    p = white(row[x]);
                } else if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
                    p = white((row[x / 8] >> (7 - x % 8) & 1) ? 255 : 0);
                }
            }
    }
    const engine::GlyphPages::Spot at = pages.place(d.w, d.h);
    if (at.image < 0) return d = {};
    pages.write(at, px.data(), d.w, d.h);
    d.image = at.image, d.sx = at.x, d.sy = at.y;
    return d;
}

engine::TextLine HarfBuzzShaper::shape(const engine::Font& font, std::string_view text, engine::GlyphPages& pages) {
    engine::TextLine line;
    const double density = pages.density();
    const int size = std::max(1, static_cast<int>(std::lround(font.pixel_size * density)));
    const engine::Glyph& box = font.missing();

    // The code points, and the clusters over them, each with its face.
    std::u32string cps;
    std::vector<Cluster> clusters;
    for (std::size_t i = 0; i < text.size();) {
        Cluster c;
        c.byte = i;
        c.first = cps.size();
        const std::size_t end = engine::cluster_end(text, i);
        bool malformed = false;
        while (i < end) {
            const unsigned cp = engine::next_codepoint(text, i);
            malformed |= cp == engine::kNotACharacter;
            cps.push_back(malformed ? U'\uFFFD' : static_cast<char32_t>(cp));
        }
        c.n = cps.size() - c.first;
        if (!malformed)
            c.face = faces_.face_for(font.family, font.bold, cps.substr(c.first, c.n),
                                     engine::emoji_cluster(text.substr(c.byte, end - c.byte)));
        clusters.push_back(c);
    }

    // Embedding levels, the paragraph's direction taken from its first strong letter.
    std::vector<FriBidiCharType> types(cps.size());
    std::vector<FriBidiBracketType> brackets(cps.size());
    std::vector<FriBidiLevel> levels(cps.size(), 0);
    const auto* chars = reinterpret_cast<const FriBidiChar*>(cps.data());
    const auto n = static_cast<FriBidiStrIndex>(cps.size());
    fribidi_get_bidi_types(chars, n, types.data());
    fribidi_get_bracket_types(chars, n, types.data(), brackets.data());
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // Should fribidi fail (it runs out of memory only), the text reads left to right.
    if (n > 0 && fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction, levels.data()) == 0)
        std::fill(levels.begin(), levels.end(), 0);
    for (Cluster& c : clusters) c.level = c.n ? levels[c.first] : 0;

    // Runs of one face and one level, in logical order, then in the order they are read.
    std::vector<Run> runs;
    for (std::size_t k = 0; k < clusters.size(); ++k) {
        const bool joins = !runs.empty() && clusters[k].face && clusters[k].face == clusters[k - 1].face &&
                           clusters[k].level == clusters[k - 1].level;
        if (joins)
            ++runs.back().count;
        else
            runs.push_back({k, 1});
    }
    reorder(runs, [&](const Run& r) { return clusters[r.first].level; });

    hb_buffer_t* buf = hb_buffer_create();
    double pen = 0;
    for (const Run& r : runs) {
        Cluster& head = clusters[r.first];
        const Face* face = head.face;
        if (!face) {
            // No face has it: the font's own box, one per cluster, as the sheets draw it.
            line.glyphs.push_back({-1, 0, 0, 0, 0, pen, 0, static_cast<double>(box.w), static_cast<double>(box.h)});
            head.x0 = pen, head.x1 = pen + box.advance, head.placed = true;
            pen += box.advance;
            continue;
        }
        const Cluster& tail = clusters[r.first + r.count - 1];
        const std::size_t from = head.first, count = tail.first + tail.n - head.first;
        hb_buffer_clear_contents(buf);
        // The whole text is the context, so that a letter joins a neighbour in another run.
        hb_buffer_add_utf32(buf, reinterpret_cast<const std::uint32_t*>(cps.data()), static_cast<int>(cps.size()),
                            static_cast<unsigned>(from), static_cast<int>(count));
        hb_buffer_set_direction(buf, head.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_guess_segment_properties(buf);
        // In 64ths of a device pixel.
        hb_font_set_scale(face->hb, size * 64, size * 64);
        hb_shape(face->hb, buf, nullptr, 0);
        unsigned count_out = 0;
        const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count_out);
        const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count_out);
        for (unsigned g = 0; g < count_out; ++g) {
            const double advance = pos[g].x_advance / 64.0 / density;
            // Which cluster the glyph belongs to, for the caret.
            auto owner = std::upper_bound(clusters.begin() + static_cast<std::ptrdiff_t>(r.first),
                                          clusters.begin() + static_cast<std::ptrdiff_t>(r.first + r.count),
                                          info[g].cluster, [](unsigned cp, const Cluster& c) { return cp < c.first; });
            Cluster& c = *(owner - 1);
            c.x0 = c.placed ? std::min(c.x0, pen) : pen;
            c.x1 = c.placed ? std::max(c.x1, pen + advance) : pen + advance;
            c.placed = true;
            const Drawn& d = drawn(*face, info[g].codepoint, size, pages);
            if (d.image >= 0) {
                const double x = pen + (pos[g].x_offset / 64.0 + d.left) / density;
                const double y = font.ascent - (pos[g].y_offset / 64.0 + d.top) / density;
                line.glyphs.push_back(
                    {d.image, d.sx, d.sy, d.w, d.h, x, y, d.w / density, d.h / density, face->colour});
            }
            pen += advance;
        }
    }
    hb_buffer_destroy(buf);
    line.width = pen;

    // A cluster merged into its neighbour's glyph (a ligature) stands where the one before ends.
    for (std::size_t k = 0; k < clusters.size(); ++k)
        if (!clusters[k].placed) {
            const double x = k ? (clusters[k - 1].level % 2 ? clusters[k - 1].x0 : clusters[k - 1].x1) : 0;
            clusters[k].x0 = clusters[k].x1 = x;
        }
    // Each cluster's leading edge, and the last one's trailing edge at the end.
    for (const Cluster& c : clusters) line.stops.emplace_back(c.byte, c.level % 2 ? c.x1 : c.x0);
    if (clusters.empty())
        line.stops.emplace_back(0, 0.0);
    else
        line.stops.emplace_back(text.size(), clusters.back().level % 2 ? clusters.back().x0 : clusters.back().x1);
    return line;
}
