/*
 * Scales a repeating tile to the output's size one row at a time and keeps the finished rows as
 * runs of pixels. set_scale() fixes the scaled size and the horizontal sampling. row() makes a row
 * when it is first asked for: make() filters two source rows across, blends them and passes the
 * line to cut(). draw(), cover() and prefetch() take a finished row and repeat it over the
 * output's width. The source is fetched when a row needs it and can be released afterwards, while
 * made rows stay until the scale changes.
 */
#include "platform/sdl/tiled_backdrop.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
int wrap(int v, int n) {
    // The remainder takes the sign of v, so a negative one is moved up: wrap(-3, 10) is 7.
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
    // Asking for the same scale again keeps the rows made so far.
    if (kx == kx_ && ky == ky_) return;
    kx_ = kx;
    ky_ = ky;
    // The period is a whole number of pixels so that copies meet exactly: a tile 100 wide at 1.333
    // repeats every 133, and the sampling below divides by 133 too.
    period_x_ = std::max(1, static_cast<int>(std::lround(tile_w_ * kx)));
    period_y_ = std::max(1, static_cast<int>(std::lround(tile_h_ * ky)));
    rows_.assign(static_cast<std::size_t>(period_y_), Row{});
    made_.assign(static_cast<std::size_t>(period_y_), false);
    // Output column x samples the tile at the centre of x, wrapping round the tile's ends.
    const std::size_t n = static_cast<std::size_t>(period_x_);
    col_.resize(n);
    next_col_.resize(n);
    wt4_.resize(n * 4);
    for (std::size_t x = 0; x < n; ++x) {
        // Fixed point with 8 fraction bits. For a tile 100 wide and a period of 200, x = 0 gives
        // -64: column -1, which wraps to 99, and weight 192, so three quarters come from column 0.
        // The floor and the shift both round down, which keeps the weight in 0..255.
        const long long u = static_cast<long long>(std::floor(((x + 0.5) * tile_w_ / period_x_ - 0.5) * 256));
        const int c = wrap(static_cast<int>(u >> 8), tile_w_);
        col_[x] = c;
        next_col_[x] = c + 1 == tile_w_ ? 0 : c + 1;
        // The weight is repeated for the four channels of a pixel, as the SSE2 loop in across()
        // reads them.
        for (std::size_t k = 0; k < 4; ++k) wt4_[x * 4 + k] = static_cast<std::uint16_t>(u & 255);
    }
    for (std::vector<std::uint32_t>& a : across_) a.resize(n);
    // No row has the number -2, while -1 stands for a transparent one, so neither old line can be
    // mistaken for a current one.
    across_row_[0] = across_row_[1] = -2;
}

bool TiledBackdrop::hold_source() {
    if (held_) return true;
    if (failed_) return false;
    int h = 0;
    if (!source_ || !source_(src_, src_w_, h) || src_w_ <= 0 || h <= 0 ||
        src_.size() < static_cast<std::size_t>(src_w_) * static_cast<std::size_t>(h)) {
        failed_ = true;
        // A failure is final: with a height of 0, make() finds no band row and leaves later rows
        // empty without asking the source again.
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
    // Swapping with an empty vector gives the memory back, which clear() need not do. band_h_
    // stays, so make() can still tell blank rows without the source.
    std::vector<std::uint32_t>().swap(src_);
}

const TiledBackdrop::Row* TiledBackdrop::row(int y) {
    // Null means nothing to draw, for a y outside the period as for a blank row. A pointer
    // returned here holds until set_scale() takes a new scale.
    if (y < 0 || y >= period_y_) return nullptr;
    const std::size_t i = static_cast<std::size_t>(y);
    if (!made_[i]) make(y);
    return rows_[i].spans.empty() ? nullptr : &rows_[i];
}

// Returns band row b filtered to the output's width, from one of two kept lines. Hit or miss,
// across_next_ then names the other line, so the upper row that make() asked for survives its call
// for the lower one.
const std::uint32_t* TiledBackdrop::across(int b) {
    for (int k = 0; k < 2; ++k)
        if (across_row_[k] == b) {
            across_next_ = 1 - k;  // the other one is older
            return across_[k].data();
        }
    const int k = across_next_;
    across_next_ = 1 - k;
    across_row_[k] = b;
    std::uint32_t* out = across_[k].data();
    if (b < 0) {
        std::fill_n(out, period_x_, 0u);
        return out;
    }
    // Beyond the image's right edge, if it is narrower than the tile, the tile is transparent.
    const std::uint32_t* src = src_.data() + static_cast<std::ptrdiff_t>(b) * src_w_;
    if (src_w_ < tile_w_) {
        padded_.assign(static_cast<std::size_t>(tile_w_), 0u);
        std::copy(src, src + src_w_, padded_.begin());
        src = padded_.data();
    }
    const int* c0 = col_.data();
    const int* c1 = next_col_.data();
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= period_x_; x += 4) {
        const __m128i left = _mm_set_epi32(static_cast<int>(src[c0[x + 3]]), static_cast<int>(src[c0[x + 2]]),
                                           static_cast<int>(src[c0[x + 1]]), static_cast<int>(src[c0[x]]));
        const __m128i right = _mm_set_epi32(static_cast<int>(src[c1[x + 3]]), static_cast<int>(src[c1[x + 2]]),
                                            static_cast<int>(src[c1[x + 1]]), static_cast<int>(src[c1[x]]));
        // Each half holds two pixels as eight 16-bit channels, so the low pair uses the eight
        // weights at w and the high pair those at w + 1.
        const __m128i* w = reinterpret_cast<const __m128i*>(wt4_.data() + 4 * x);
        const __m128i lo = pixels::lerp16(_mm_unpacklo_epi8(left, zero), _mm_unpacklo_epi8(right, zero),
                                          _mm_loadu_si128(w));
        const __m128i hi = pixels::lerp16(_mm_unpackhi_epi8(left, zero), _mm_unpackhi_epi8(right, zero),
                                          _mm_loadu_si128(w + 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < period_x_; ++x) out[x] = pixels::lerp(src[c0[x]], src[c1[x]], wt4_[4 * static_cast<std::size_t>(x)]);
    return out;
}

void TiledBackdrop::make(int y) {
    // Marked before the early returns, so a row that turns out blank is not worked out again.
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
    // While band_h_ is negative, band_row() answers -1 for any row, so the test is passed over and
    // the source has to be fetched. Once the height is known, this spares fetching it for a blank
    // row.
    if (band_h_ >= 0 && band_row(r0) < 0 && band_row(r0 + 1) < 0) return;
    if (!hold_source()) return;
    // With a weight of 0 the lower row adds nothing, so it is neither looked up nor filtered.
    const int b0 = band_row(r0), b1 = w ? band_row(r0 + 1) : -1;
    if (b0 < 0 && b1 < 0) return;
    // The upper row filtered across is kept while the lower one is filtered.
    const std::uint32_t* upper = across(b0);
    if (w) {
        const std::uint32_t* lower = across(b1);
        line_.resize(static_cast<std::size_t>(period_x_));
        pixels::lerp_rows(line_.data(), upper, lower, period_x_, w);
        upper = line_.data();
    }
    cut(upper, row);
}

void TiledBackdrop::cut(const std::uint32_t* line, Row& row) {
    // Runs of clear, partial and solid pixels; four at a time while they stay the same.
    cut_.clear();
    std::uint32_t total = 0;
    for (int x = 0; x < period_x_;) {
        const Coverage c = coverage(line[x]);
        int end = x + 1;
#if defined(__SSE2__)
        for (; end + 4 <= period_x_; end += 4) {
            const __m128i a = _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line + end)), 24);
            const int none = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, _mm_setzero_si128())));
            const int full = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, _mm_set1_epi32(255))));
            // For a partial run, all four pixels must be neither clear nor solid. A mixed group
            // ends this loop, and the one below finds the exact end.
            const bool same = c == clear ? none == 0xF : c == solid ? full == 0xF : (none | full) == 0;
            if (!same) break;
        }
#endif
        while (end < period_x_ && coverage(line[end]) == c) ++end;
        if (c != clear) {
            // Neighbouring opaque and partial runs stay separate: copies are what is cheap.
            cut_.push_back({x, end, c == solid, total});
            total += static_cast<std::uint32_t>(end - x);
        }
        x = end;
    }
    // Sized once: rows are most of the backdrop's memory, and growing them would leave slack.
    row.spans.assign(cut_.begin(), cut_.end());
    row.px.resize(total);
    for (const Span& s : cut_) std::copy(line + s.x0, line + s.x1, row.px.begin() + s.first);
    // Set only when a single solid run fills the whole period, so that repeated copies leave no
    // gap.
    row.opaque = row.spans.size() == 1 && row.spans[0].opaque && row.spans[0].x0 == 0 && row.spans[0].x1 == period_x_;
}

void TiledBackdrop::draw(const Row& r, std::uint32_t* out, int out_w, int x, const RowCover& hidden) const {
    const int m = wrap(x, period_x_);
    std::size_t at = 0;
    // Starts with the copy that reaches column 0 or begins there: with a period of 100, x = 30
    // puts copies at -70, 30 and 130, and x = -30 puts them at -30 and 70.
    for (int tx = m > 0 ? m - period_x_ : 0; tx < out_w; tx += period_x_) {
        for (const Span& s : r.spans) {
            const int x0 = std::max(s.x0 + tx, 0), x1 = std::min(s.x1 + tx, out_w);
            // Runs go from left to right, so one that ends before the output is skipped, and the
            // first one beyond it ends this copy.
            if (x1 <= 0) continue;
            if (x0 >= out_w) break;
            // Output column i shows the row's pixel base + i.
            const std::ptrdiff_t base = static_cast<std::ptrdiff_t>(s.first) - s.x0 - tx;
            hidden.gaps(
                x0, x1,
                [&](int a, int b) {
                    // For first = 5, s.x0 = 10 and tx = 20, base is -25; output column 30, where
                    // the run begins, then reads pixel 5.
                    const std::uint32_t* src = r.px.data() + (base + a);
                    std::uint32_t* o = out + a;
                    const int n = b - a;
                    if (!s.opaque) {
                        pixels::over_row(o, src, n);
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
    // Places the copies just as draw() does; if the two differed, columns would be reported as
    // covered that this row does not paint.
    const int m = wrap(x, period_x_);
    for (int tx = m > 0 ? m - period_x_ : 0; tx < out_w; tx += period_x_)
        for (const Span& s : r.spans) {
            const int x0 = std::max(s.x0 + tx, 0), x1 = std::min(s.x1 + tx, out_w);
            if (x0 >= out_w) break;
            // A run wholly left of the output has x1 <= x0 after clipping, so the width test drops
            // it as well.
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
            // A step of 64 bytes is 16 pixels, one cache line on common x86 processors. Only the
            // clipped part of each run is asked for, the part draw() may read.
            for (; p < e; p += 64) _mm_prefetch(p, _MM_HINT_T0);
        }
#endif
}
