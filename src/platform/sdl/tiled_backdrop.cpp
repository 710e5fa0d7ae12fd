#include "platform/sdl/tiled_backdrop.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace {
int wrap(int v, int n) {
    const int m = v % n;
    return m < 0 ? m + n : m;
}

enum Coverage { clear, partial, solid };
Coverage coverage(std::uint32_t px) {
    const std::uint32_t a = px >> 24;
    return a == 0 ? clear : a == 255 ? solid : partial;
}
}  // namespace

TiledBackdrop::TiledBackdrop(int tile_w, int tile_h, int band_top, Source source)
    : tile_w_(std::max(tile_w, 1)), tile_h_(std::max(tile_h, 1)), band_top_(band_top), source_(std::move(source)) {}

void TiledBackdrop::set_scale(double kx, double ky) {
    if (kx == kx_ && ky == ky_) return;
    kx_ = kx;
    ky_ = ky;
    period_x_ = std::max(1, static_cast<int>(std::lround(tile_w_ * kx)));
    period_y_ = std::max(1, static_cast<int>(std::lround(tile_h_ * ky)));
    rows_.assign(static_cast<std::size_t>(period_y_), Row{});
    made_.assign(static_cast<std::size_t>(period_y_), false);
    // Output column x samples the tile at the centre of x, wrapping round the tile's ends.
    col_.resize(static_cast<std::size_t>(period_x_));
    wt_.resize(static_cast<std::size_t>(period_x_));
    for (int x = 0; x < period_x_; ++x) {
        const long long u = static_cast<long long>(std::floor(((x + 0.5) * tile_w_ / period_x_ - 0.5) * 256));
        col_[static_cast<std::size_t>(x)] = wrap(static_cast<int>(u >> 8), tile_w_);
        wt_[static_cast<std::size_t>(x)] = static_cast<std::uint32_t>(u & 255);
    }
}

bool TiledBackdrop::hold_source() {
    if (held_) return true;
    if (failed_) return false;
    int h = 0;
    if (!source_ || !source_(src_, src_w_, h) || src_w_ <= 0 || h <= 0 ||
        src_.size() < static_cast<std::size_t>(src_w_) * static_cast<std::size_t>(h)) {
        failed_ = true;
        band_h_ = 0;
        src_.clear();
        return false;
    }
    band_h_ = h;
    held_ = true;
    return true;
}

void TiledBackdrop::release() {
    held_ = false;
    std::vector<std::uint32_t>().swap(src_);
}

const TiledBackdrop::Row* TiledBackdrop::row(int y) {
    if (y < 0 || y >= period_y_) return nullptr;
    const std::size_t i = static_cast<std::size_t>(y);
    if (!made_[i]) make(y);
    return rows_[i].spans.empty() ? nullptr : &rows_[i];
}

void TiledBackdrop::make(int y) {
    made_[static_cast<std::size_t>(y)] = true;
    Row& row = rows_[static_cast<std::size_t>(y)];
    const long long v = static_cast<long long>(std::floor(((y + 0.5) * tile_h_ / period_y_ - 0.5) * 256));
    const int r0 = static_cast<int>(v >> 8);
    const std::uint32_t w = static_cast<std::uint32_t>(v & 255);
    // Band rows of tile rows r0 and r0 + 1, or -1 where the tile is transparent.
    auto band_row = [&](int r) {
        const int b = wrap(r, tile_h_) - band_top_;
        return b >= 0 && b < band_h_ ? b : -1;
    };
    if (band_h_ >= 0 && band_row(r0) < 0 && band_row(r0 + 1) < 0) return;
    if (!hold_source()) return;
    const int b0 = band_row(r0), b1 = w ? band_row(r0 + 1) : -1;
    if (b0 < 0 && b1 < 0) return;
    // The two band rows as whole tile rows: transparent where the band has no such row, and
    // beyond the image's right edge if it is narrower than the tile.
    auto tile_row = [&](int b, std::vector<std::uint32_t>& buf) -> const std::uint32_t* {
        const std::uint32_t* src = b >= 0 ? src_.data() + static_cast<std::ptrdiff_t>(b) * src_w_ : nullptr;
        if (src && src_w_ >= tile_w_) return src;
        buf.assign(static_cast<std::size_t>(tile_w_), 0u);
        if (src) std::copy(src, src + src_w_, buf.begin());
        return buf.data();
    };
    const std::uint32_t* upper = tile_row(b0, upper_);
    const std::uint32_t* lower = tile_row(b1, lower_);
    line_.resize(static_cast<std::size_t>(period_x_));
    for (int x = 0; x < period_x_; ++x) {
        const int c0 = col_[static_cast<std::size_t>(x)], c1 = c0 + 1 == tile_w_ ? 0 : c0 + 1;
        const std::uint32_t wx = wt_[static_cast<std::size_t>(x)];
        const std::uint32_t top = pixels::lerp(upper[c0], upper[c1], wx);
        line_[static_cast<std::size_t>(x)] = w ? pixels::lerp(top, pixels::lerp(lower[c0], lower[c1], wx), w) : top;
    }
    for (int x = 0; x < period_x_;) {
        const Coverage c = coverage(line_[static_cast<std::size_t>(x)]);
        int end = x + 1;
        while (end < period_x_ && coverage(line_[static_cast<std::size_t>(end)]) == c) ++end;
        if (c != clear) {
            // Neighbouring opaque and partial runs stay separate: copies are what is cheap.
            row.spans.push_back({x, end, c == solid, static_cast<std::uint32_t>(row.px.size())});
            row.px.insert(row.px.end(), line_.begin() + x, line_.begin() + end);
        }
        x = end;
    }
    row.opaque = row.spans.size() == 1 && row.spans[0].opaque && row.spans[0].x0 == 0 && row.spans[0].x1 == period_x_;
    row.spans.shrink_to_fit();
    row.px.shrink_to_fit();
}

void TiledBackdrop::draw(const Row& r, std::uint32_t* out, int out_w, int x, const RowCover& hidden) const {
    const int m = wrap(x, period_x_);
    std::size_t at = 0;
    for (int tx = m > 0 ? m - period_x_ : 0; tx < out_w; tx += period_x_) {
        for (const Span& s : r.spans) {
            const int x0 = std::max(s.x0 + tx, 0), x1 = std::min(s.x1 + tx, out_w);
            if (x1 <= 0) continue;
            if (x0 >= out_w) break;
            // Output column i shows the row's pixel base + i.
            const std::ptrdiff_t base = static_cast<std::ptrdiff_t>(s.first) - s.x0 - tx;
            hidden.gaps(
                x0, x1,
                [&](int a, int b) {
                    const std::uint32_t* src = r.px.data() + (base + a);
                    std::uint32_t* o = out + a;
                    const int n = b - a;
                    if (!s.opaque) {
                        for (int i = 0; i < n; ++i) o[i] = pixels::over(src[i], o[i]);
                    } else if (n < 16) {
                        for (int i = 0; i < n; ++i) o[i] = src[i];
                    } else {
                        std::memcpy(o, src, static_cast<std::size_t>(n) * 4);
                    }
                },
                at);
        }
    }
}

void TiledBackdrop::cover(const Row& r, int out_w, int x, RowCover& c) const {
    // Short runs are left out: what they would save is less than keeping track of them costs.
    constexpr int kWorthIt = 24;
    const int m = wrap(x, period_x_);
    for (int tx = m > 0 ? m - period_x_ : 0; tx < out_w; tx += period_x_)
        for (const Span& s : r.spans) {
            const int x0 = std::max(s.x0 + tx, 0), x1 = std::min(s.x1 + tx, out_w);
            if (x0 >= out_w) break;
            if (s.opaque && x1 - x0 >= kWorthIt) c.add(x0, x1);
        }
}

void TiledBackdrop::prefetch(const Row& r, int out_w, int x) const {
#if defined(__SSE2__)
    const int m = wrap(x, period_x_);
    for (int tx = m > 0 ? m - period_x_ : 0; tx < out_w; tx += period_x_)
        for (const Span& s : r.spans) {
            const int x0 = std::max(s.x0 + tx, 0), x1 = std::min(s.x1 + tx, out_w);
            if (x1 <= 0) continue;
            if (x0 >= out_w) break;
            const char* p = reinterpret_cast<const char*>(r.px.data() + s.first + (x0 - s.x0 - tx));
            const char* e = reinterpret_cast<const char*>(r.px.data() + s.first + (x1 - s.x0 - tx));
            for (; p < e; p += 64) _mm_prefetch(p, _MM_HINT_T0);
        }
#endif
}
