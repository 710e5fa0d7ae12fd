/*
 * Packs glyph pictures into square pixel pages and passes the changed parts to a renderer. A
 * caller first reserves a spot with place, then fills it with write, which grows that page's
 * changed rectangle. hand_over sends each such rectangle and empties it, so an untouched page
 * costs nothing.
 */
#include "engine/glyph_pages.h"

#include <algorithm>

#include <string>

#include "engine/atlas.h"
#include "engine/services.h"

namespace engine {

namespace {
// A pixel of clear space around each glyph, so that filtering at its edge never reads its
// neighbour's ink.
constexpr int kGap = 1;
}  // namespace

GlyphPages::Spot GlyphPages::place(int w, int h) {
    if (w <= 0 || h <= 0 || w + kGap > kSize || h + kGap > kSize) return {};
    auto fits = [&](Page& p) {
        // A full row closes even if the page then proves too short: at x = 1000 a glyph 30 wide
        // needs 1031 of 1024, so a new shelf starts below the tallest glyph.
        if (p.x + w + kGap > kSize) {
            p.shelf_y += p.shelf_h;
            p.shelf_h = 0;
            p.x = 0;
        }
        return p.shelf_y + h + kGap <= kSize;
    };
    if (pages_.empty() || !fits(pages_.back())) {
        Page fresh;
        fresh.image = atlas_.add_image_made("run-time glyphs " + std::to_string(pages_.size() + 1));
        fresh.px.assign(static_cast<std::size_t>(kSize) * kSize, 0);
        pages_.push_back(std::move(fresh));
        fits(pages_.back());
    }
    Page& p = pages_.back();
    // The gap lies left of and above the glyph; the next glyph's own gap clears the other sides.
    const Spot at{p.image, p.x + kGap, p.shelf_y + kGap};
    p.x += w + kGap;
    p.shelf_h = std::max(p.shelf_h, h + kGap);
    return at;
}

GlyphPages::Page* GlyphPages::page_of(int image) {
    for (Page& p : pages_)
        if (p.image == image) return &p;
    return nullptr;
}

void GlyphPages::write(const Spot& at, const std::uint32_t* argb, int w, int h) {
    Page* p = page_of(at.image);
    if (!p || w <= 0 || h <= 0 || at.x < 0 || at.y < 0 || at.x + w > kSize || at.y + h > kSize) return;
    for (int y = 0; y < h; ++y)
        std::copy_n(argb + static_cast<std::ptrdiff_t>(y) * w, w,
                    p->px.begin() + static_cast<std::ptrdiff_t>(at.y + y) * kSize + at.x);
    // An empty rectangle still holds old y values, so it is replaced, not merged.
    if (p->x0 >= p->x1) {
        p->x0 = at.x, p->y0 = at.y, p->x1 = at.x + w, p->y1 = at.y + h;
        return;
    }
    p->x0 = std::min(p->x0, at.x), p->y0 = std::min(p->y0, at.y);
    p->x1 = std::max(p->x1, at.x + w), p->y1 = std::max(p->y1, at.y + h);
}

void GlyphPages::hand_over(Renderer& r) {
    for (Page& p : pages_) {
        if (p.x0 >= p.x1) continue;
        r.put_pixels(p.image, p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0,
                     p.px.data() + static_cast<std::ptrdiff_t>(p.y0) * kSize + p.x0, kSize);
        p.x0 = p.x1 = 0;
    }
}

}  // namespace engine
