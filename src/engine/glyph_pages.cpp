#include "engine/glyph_pages.h"

#include <algorithm>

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
        if (p.x + w + kGap > kSize) {
            p.shelf_y += p.shelf_h;
            p.shelf_h = 0;
            p.x = 0;
        }
        return p.shelf_y + h + kGap <= kSize;
    };
    if (pages_.empty() || !fits(pages_.back())) {
        pages_.push_back({std::vector<std::uint32_t>(static_cast<std::size_t>(kSize) * kSize, 0)});
        fits(pages_.back());
    }
    Page& p = pages_.back();
    const Spot at{first_image_ + static_cast<int>(pages_.size()) - 1, p.x + kGap, p.shelf_y + kGap};
    p.x += w + kGap;
    p.shelf_h = std::max(p.shelf_h, h + kGap);
    return at;
}

void GlyphPages::write(const Spot& at, const std::uint32_t* argb, int w, int h) {
    const int index = at.image - first_image_;
    if (index < 0 || index >= static_cast<int>(pages_.size())) return;
    Page& p = pages_[static_cast<std::size_t>(index)];
    for (int y = 0; y < h; ++y)
        std::copy_n(argb + static_cast<std::ptrdiff_t>(y) * w, w,
                    p.px.begin() + static_cast<std::ptrdiff_t>(at.y + y) * kSize + at.x);
    p.changed = true;
}

void GlyphPages::hand_over(Renderer& r) {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Page& p = pages_[i];
        if (!p.changed) continue;
        r.update_image(first_image_ + static_cast<int>(i), p.px.data(), kSize, kSize);
        p.changed = false;
    }
}

}  // namespace engine
