#include "platform/soft/tiled_backdrop.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
int wrap(int v, int n) {
    const int m = v % n;
    return m < 0 ? m + n : m;
}

// Flat runs at least this long are filled rather than copied.
constexpr int kFlat = 64;

// Where the stretch of pixels equal to line[a] ends, before `end`.
int same_from(const std::uint32_t* line, int a, int end) {
    const std::uint32_t v = line[a];
    int b = a + 1;
#if defined(__SSE2__)
    const __m128i vv = _mm_set1_epi32(static_cast<int>(v));
    for (; b + 4 <= end; b += 4)
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line + b)), vv)) !=
            0xFFFF)
            break;
#endif
    while (b < end && line[b] == v) ++b;
    return b;
}

// Pieces of at least this many columns: fewer pieces cost less to keep track of.
constexpr int kPieceWidth = 256;

enum Coverage { clear, partial, solid };
Coverage coverage(std::uint32_t px) {
    const std::uint32_t a = px >> 24;
    return a == 0 ? clear : a == 255 ? solid : partial;
}
}  // namespace

TiledBackdrop::TiledBackdrop(int tile_w, int tile_h, int band_top, int density, Source source)
    : view_w_(std::max(tile_w, 1)),
      view_h_(std::max(tile_h, 1)),
      density_(std::max(density, 1)),
      tile_w_(view_w_ * density_),
      tile_h_(view_h_ * density_),
      band_top_(band_top * density_),
      source_(std::move(source)) {}

bool TiledBackdrop::set_scale(double kx, double ky) {
    if (kx == kx_ && ky == ky_) return false;
    kx_ = kx;
    ky_ = ky;
    period_x_ = std::max(1, static_cast<int>(std::lround(view_w_ * kx)));
    period_y_ = std::max(1, static_cast<int>(std::lround(view_h_ * ky)));
    rows_.assign(static_cast<std::size_t>(period_y_), Row{});
    std::vector<Span>().swap(packed_spans_);
    std::vector<std::uint32_t>().swap(packed_px_);
    unpacked_ = false;
    unfinished_.clear();
    next_unfinished_ = 0;
    // Pieces wide enough that a row has few of them, and at most 64.
    piece_w_ = std::max(kPieceWidth, (period_x_ + 63) / 64);
    pieces_ = (period_x_ + piece_w_ - 1) / piece_w_;
    all_ = pieces_ == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << pieces_) - 1;
    // Output column x samples the tile at the centre of x, wrapping round the tile's ends.
    const std::size_t n = static_cast<std::size_t>(period_x_);
    col_.resize(n);
    next_col_.resize(n);
    wt4_.resize(n * 4);
    for (std::size_t x = 0; x < n; ++x) {
        const long long u = static_cast<long long>(std::floor(((x + 0.5) * tile_w_ / period_x_ - 0.5) * 256));
        const int c = wrap(static_cast<int>(u >> 8), tile_w_);
        col_[x] = c;
        next_col_[x] = c + 1 == tile_w_ ? 0 : c + 1;
        for (std::size_t k = 0; k < 4; ++k) wt4_[x * 4 + k] = static_cast<std::uint16_t>(u & 255);
    }
    for (std::vector<std::uint32_t>& a : across_) a.resize(n);
    line_.resize(n);
    across_row_[0] = across_row_[1] = -2;
    across_made_[0] = across_made_[1] = 0;
    return true;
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
    if (!unfinished_.empty()) return;
    held_ = false;
    std::vector<std::uint32_t>().swap(src_);
}

std::uint64_t TiledBackdrop::showing(int x, int out_w) const {
    if (out_w >= period_x_) return all_;
    std::uint64_t mask = 0;
    const int m = wrap(x, period_x_);
    for (int tx = m > 0 ? m - period_x_ : 0; tx < out_w; tx += period_x_) {
        const int c0 = std::max(0, -tx), c1 = std::min(period_x_, out_w - tx);
        if (c0 >= c1) continue;
        const int first = c0 / piece_w_, last = (c1 - 1) / piece_w_;
        mask |= (last == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (last + 1)) - 1) &
                ~((std::uint64_t{1} << first) - 1);
    }
    return mask;
}

const TiledBackdrop::Row* TiledBackdrop::row(int y, int x, int out_w) {
    if (y < 0 || y >= period_y_) return nullptr;
    Row& r = rows_[static_cast<std::size_t>(y)];
    if (r.made != all_)
        if (const std::uint64_t need = showing(x, out_w) & ~r.made) make(y, need);
    return r.count ? &r : nullptr;
}

bool TiledBackdrop::opaque(const Row& r, int x, int out_w) const {
    // Most rows are opaque all across or nowhere.
    if (r.solid == all_) return true;
    if (r.solid == 0) return false;
    const std::uint64_t v = showing(x, out_w);
    return (r.solid & v) == v;
}

int TiledBackdrop::across(int b, std::uint64_t pieces, int keep) {
    int k = across_row_[0] == b ? 0 : across_row_[1] == b ? 1 : -1;
    if (k < 0) {
        k = keep >= 0 ? 1 - keep : across_row_[0] == -2 ? 0 : 1 - last_across_;
        across_row_[k] = b;
        across_made_[k] = 0;
    }
    last_across_ = k;
    const std::uint64_t todo = pieces & ~across_made_[k];
    across_made_[k] |= todo;
    if (!todo) return k;
    std::uint32_t* out = across_[k].data();
    // Beyond the image's right edge, if it is narrower than the tile, the tile is transparent.
    const std::uint32_t* src = b < 0 ? nullptr : src_.data() + static_cast<std::ptrdiff_t>(b) * src_w_;
    if (src && src_w_ < tile_w_) {
        padded_.assign(static_cast<std::size_t>(tile_w_), 0u);
        std::copy(src, src + src_w_, padded_.begin());
        src = padded_.data();
    }
    const int* c0 = col_.data();
    const int* c1 = next_col_.data();
    for (int i = 0; i < pieces_; ++i) {
        if (!(todo >> i & 1)) continue;
        const int from = i * piece_w_, to = std::min(period_x_, from + piece_w_);
        if (!src) {
            std::fill(out + from, out + to, 0u);
            continue;
        }
        int x = from;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        for (; x + 4 <= to; x += 4) {
            const __m128i left = _mm_set_epi32(static_cast<int>(src[c0[x + 3]]), static_cast<int>(src[c0[x + 2]]),
                                               static_cast<int>(src[c0[x + 1]]), static_cast<int>(src[c0[x]]));
            const __m128i right = _mm_set_epi32(static_cast<int>(src[c1[x + 3]]), static_cast<int>(src[c1[x + 2]]),
                                                static_cast<int>(src[c1[x + 1]]), static_cast<int>(src[c1[x]]));
            const __m128i* w = reinterpret_cast<const __m128i*>(wt4_.data() + 4 * x);
            const __m128i lo =
                pixels::lerp16(_mm_unpacklo_epi8(left, zero), _mm_unpacklo_epi8(right, zero), _mm_loadu_si128(w));
            const __m128i hi =
                pixels::lerp16(_mm_unpackhi_epi8(left, zero), _mm_unpackhi_epi8(right, zero), _mm_loadu_si128(w + 1));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; x < to; ++x) out[x] = pixels::lerp(src[c0[x]], src[c1[x]], wt4_[4 * static_cast<std::size_t>(x)]);
    }
    return k;
}

void TiledBackdrop::make(int y, std::uint64_t pieces) {
    Row& row = rows_[static_cast<std::size_t>(y)];
    // A wanted row is on the list already.
    const bool fresh = row.made == 0 && !row.wanted;
    unpacked_ = true;
    const long long v = static_cast<long long>(std::floor(((y + 0.5) * tile_h_ / period_y_ - 0.5) * 256));
    const int r0 = static_cast<int>(v >> 8);
    const std::uint32_t w = static_cast<std::uint32_t>(v & 255);
    // Band rows of tile rows r0 and r0 + 1, or -1 where the tile is transparent.
    auto band_row = [&](int r) {
        const int b = wrap(r, tile_h_) - band_top_;
        return b >= 0 && b < band_h_ ? b : -1;
    };
    // A row with nothing of the tile in it (or no source to make it from) is made at once.
    const bool empty = (band_h_ >= 0 && band_row(r0) < 0 && band_row(r0 + 1) < 0) || !hold_source();
    const int b0 = empty ? -1 : band_row(r0), b1 = w && !empty ? band_row(r0 + 1) : -1;
    if (b0 < 0 && b1 < 0) {
        row.made = all_;
        return;
    }
    // The upper row filtered across is kept while the lower one is filtered.
    const int upper = across(b0, pieces, -1);
    const int lower = w ? across(b1, pieces, upper) : upper;
    // Each stretch of neighbouring pieces is cut into runs at once.
    bool whole = false;  // the row cut in one go from end to end
    for (int i = 0; i < pieces_;) {
        if (!(pieces >> i & 1)) {
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < pieces_ && (pieces >> j & 1)) ++j;
        const int from = i * piece_w_, to = std::min(period_x_, j * piece_w_);
        const std::uint32_t* line = across_[upper].data();
        if (w) {
            pixels::lerp_rows(line_.data() + from, line + from, across_[lower].data() + from, to - from, w);
            line = line_.data();
        }
        whole = cut(line, from, to, row);
        i = j;
    }
    row.made |= pieces;
    if (row.made != all_) {
        if (fresh) unfinished_.push_back(y);
    } else if (!whole) {
        finish(row);
    }
    own(row);
}

void TiledBackdrop::own(Row& row) {
    row.spans = row.own_spans.data();
    row.count = static_cast<std::uint32_t>(row.own_spans.size());
    row.px = row.own_px.data();
}

std::size_t TiledBackdrop::Row::pixels_kept() const {
    std::size_t n = 0;
    for (const Span& s : runs()) n += s.kept();
    return n;
}

void TiledBackdrop::pack() {
    unpacked_ = false;
    std::size_t spans = 0, px = 0;
    for (const Row& r : rows_) {
        spans += r.count;
        px += r.pixels_kept();
    }
    std::vector<Span> packed_spans;
    std::vector<std::uint32_t> packed_px;
    packed_spans.reserve(spans);
    packed_px.reserve(px);
    std::vector<std::size_t> at;  // each row's first run and first pixel in the blocks
    at.reserve(rows_.size() * 2);
    for (const Row& r : rows_) {
        at.push_back(packed_spans.size());
        at.push_back(packed_px.size());
        const std::size_t row_px = packed_px.size();
        for (const Span& s : r.runs()) {
            packed_spans.push_back(s);
            packed_spans.back().first = static_cast<std::uint32_t>(packed_px.size() - row_px);
            packed_px.insert(packed_px.end(), r.px + s.first, r.px + s.first + s.kept());
        }
    }
    for (std::size_t y = 0; y < rows_.size(); ++y) {
        Row& r = rows_[y];
        r.spans = packed_spans.data() + at[2 * y];
        r.px = packed_px.data() + at[2 * y + 1];
        std::vector<Span>().swap(r.own_spans);
        std::vector<std::uint32_t>().swap(r.own_px);
    }
    packed_spans_.swap(packed_spans);
    packed_px_.swap(packed_px);
}

bool TiledBackdrop::cut(const std::uint32_t* line, int x0, int x1, Row& row) {
    // Runs of clear, partial and solid pixels; four at a time while they stay the same.
    cut_.clear();
    std::uint32_t total = 0;
    for (int x = x0; x < x1;) {
        const Coverage c = coverage(line[x]);
        int end = x + 1;
#if defined(__SSE2__)
        for (; end + 4 <= x1; end += 4) {
            const __m128i a = _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(line + end)), 24);
            const int none = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, _mm_setzero_si128())));
            const int full = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(a, _mm_set1_epi32(255))));
            const bool same = c == clear ? none == 0xF : c == solid ? full == 0xF : (none | full) == 0;
            if (!same) break;
        }
#endif
        while (end < x1 && coverage(line[end]) == c) ++end;
        // Neighbouring opaque and partial runs stay separate: copies are what is cheap.
        if (c == partial) {
            cut_.push_back({x, end, false, false, total});
            total += static_cast<std::uint32_t>(end - x);
        } else if (c == solid) {
            // Flat stretches long enough to be worth a fill, and copies between them.
            int copy = x;
            for (int a = x; a < end;) {
                const int b = same_from(line, a, end);
                if (b - a < kFlat && b < end) {
                    a = b;
                    continue;
                }
                const int flat_from = b - a >= kFlat ? a : b;
                if (copy < flat_from) {
                    cut_.push_back({copy, flat_from, true, false, total});
                    total += static_cast<std::uint32_t>(flat_from - copy);
                }
                if (flat_from < b) cut_.push_back({a, b, true, true, total++});
                copy = a = b;
            }
        }
        x = end;
    }
    // The pieces an opaque run covers whole hide what lies under them.
    for (const Span& s : cut_) {
        if (!s.opaque) continue;
        for (int i = (s.x0 + piece_w_ - 1) / piece_w_; i < pieces_ && std::min(period_x_, (i + 1) * piece_w_) <= s.x1;
             ++i)
            row.solid |= std::uint64_t{1} << i;
    }
    if (row.made == 0 && x0 == 0 && x1 == period_x_) {
        // A whole row at once, sized once: rows are most of the backdrop's memory.
        row.own_spans.assign(cut_.begin(), cut_.end());
        row.own_px.reserve(total);
        for (const Span& s : cut_) row.own_px.insert(row.own_px.end(), line + s.x0, line + s.x0 + s.kept());
        return true;
    }
    const std::uint32_t base = static_cast<std::uint32_t>(row.own_px.size());
    auto at =
        std::lower_bound(row.own_spans.begin(), row.own_spans.end(), x0, [](const Span& s, int x) { return s.x0 < x; });
    at = row.own_spans.insert(at, cut_.begin(), cut_.end());
    for (std::size_t k = 0; k < cut_.size(); ++k, ++at) {
        at->first += base;
        row.own_px.insert(row.own_px.end(), line + at->x0, line + at->x0 + at->kept());
    }
    return false;
}

void TiledBackdrop::finish(Row& row) {
    cut_.clear();
    joined_.clear();
    for (const Span& s : row.own_spans) {
        const auto from = row.own_px.begin() + s.first;
        Span* last = cut_.empty() ? nullptr : &cut_.back();
        if (last && last->x1 == s.x0 && last->opaque == s.opaque && last->flat == s.flat &&
            (!s.flat || joined_.back() == *from)) {
            last->x1 = s.x1;
            if (s.flat) continue;
        } else {
            cut_.push_back({s.x0, s.x1, s.opaque, s.flat, static_cast<std::uint32_t>(joined_.size())});
        }
        joined_.insert(joined_.end(), from, from + s.kept());
    }
    row.own_spans = std::vector<Span>(cut_.begin(), cut_.end());
    row.own_px = std::vector<std::uint32_t>(joined_.begin(), joined_.end());
}

void TiledBackdrop::draw(const Row& r, std::uint32_t* out, int out_w, int x, const RowCover& hidden) const {
    const int m = wrap(x, period_x_);
    std::size_t at = 0;
    for (int tx = m > 0 ? m - period_x_ : 0; tx < out_w; tx += period_x_) {
        for (const Span& s : r.runs()) {
            const int x0 = std::max(s.x0 + tx, 0), x1 = std::min(s.x1 + tx, out_w);
            if (x1 <= 0) continue;
            if (x0 >= out_w) break;
            // Output column i shows the row's pixel base + i.
            const std::ptrdiff_t base = static_cast<std::ptrdiff_t>(s.first) - s.x0 - tx;
            hidden.gaps(
                x0, x1,
                [&](int a, int b) {
                    const std::uint32_t* src = r.px + (s.flat ? s.first : base + a);
                    std::uint32_t* o = out + a;
                    const int n = b - a;
                    if (s.flat) {
                        std::fill_n(o, n, *src);
                    } else if (!s.opaque) {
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
    // Neighbouring opaque runs (a flat one beside a copied one, the end of one copy of the tile
    // and the start of the next) count as one.
    constexpr int kWorthIt = 24;
    int a = 0, b = -1;
    auto gathered = [&] {
        if (b - a >= kWorthIt) c.add(a, b);
    };
    const int m = wrap(x, period_x_);
    for (int tx = m > 0 ? m - period_x_ : 0; tx < out_w; tx += period_x_)
        for (const Span& s : r.runs()) {
            if (s.x1 + tx <= 0 || !s.opaque) continue;
            if (s.x0 + tx >= out_w) break;
            const int x0 = std::max(s.x0 + tx, 0), x1 = std::min(s.x1 + tx, out_w);
            if (x0 == b) {
                b = x1;
            } else {
                gathered();
                a = x0, b = x1;
            }
        }
    gathered();
}

// Without SSE2 (the page's build without SIMD) there is no prefetch to ask for.
void TiledBackdrop::prefetch([[maybe_unused]] const Row& r, [[maybe_unused]] int out_w, [[maybe_unused]] int x) const {
#if defined(__SSE2__)
    // A tile narrower than the output shows all of its row, and every copy reads the same pixels.
    if (out_w >= period_x_) {
        x = 0;
        out_w = period_x_;
    }
    const int m = wrap(x, period_x_);
    for (int tx = m > 0 ? m - period_x_ : 0; tx < out_w; tx += period_x_)
        for (const Span& s : r.runs()) {
            if (s.flat) continue;
            const int x0 = std::max(s.x0 + tx, 0), x1 = std::min(s.x1 + tx, out_w);
            if (x1 <= 0) continue;
            if (x0 >= out_w) break;
            const char* p = reinterpret_cast<const char*>(r.px + s.first + (x0 - s.x0 - tx));
            const char* e = reinterpret_cast<const char*>(r.px + s.first + (x1 - s.x0 - tx));
            for (; p < e; p += 64) _mm_prefetch(p, _MM_HINT_T0);
        }
#endif
}
