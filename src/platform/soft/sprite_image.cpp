#include "platform/soft/sprite_image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <functional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Positions in 1/256 of a pixel, floored, so that the pixel is p >> 8 and the weight p & 255.
// A position a rounding error short of a pixel's centre counts as on it.
int fixed(double v) { return static_cast<int>(std::floor(v * 256.0 + 1e-6)); }

// What one upright draw reuses from row to row: the source column and weight of each output
// column, and two source rows already filtered across.
struct Scratch {
    std::vector<int> col;
    std::vector<std::uint32_t> weight;
    std::vector<std::uint16_t> weight4;  // the same, once per channel, as four pixels mix at once
    std::vector<std::uint32_t> padded;   // one source row, a transparent pixel either side
    std::vector<std::uint32_t> across[2];
    int row[2] = {0, 0};
    int from[2] = {0, 0}, to[2] = {0, 0};  // output columns the filtered row holds ink in
    bool valid[2] = {false, false};
};
thread_local Scratch scratch;

// One output row of an upright draw: w/256 of the way from the upper filtered row to the lower,
// tinted, over what is there.
void blend_row(std::uint32_t* o, const std::uint32_t* a, const std::uint32_t* b, int n, std::uint32_t w,
               const Placement& p) {
    const bool tinted = p.r != 255 || p.g != 255 || p.b != 255 || p.a != 255;
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), bias = _mm_set1_epi16(128), full = _mm_set1_epi16(255);
    const __m128i wb = _mm_set1_epi16(static_cast<short>(w)), wa = _mm_set1_epi16(static_cast<short>(256 - w));
    // Per channel, blue green red alpha as the bytes of a pixel lie.
    const short rm = static_cast<short>(p.r * p.a / 255), gm = static_cast<short>(p.g * p.a / 255),
                bm = static_cast<short>(p.b * p.a / 255), am = static_cast<short>(p.a);
    const __m128i mod = _mm_setr_epi16(bm, gm, rm, am, bm, gm, rm, am);
    auto div255 = [&](__m128i t) {
        t = _mm_add_epi16(t, bias);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    // Every channel of two pixels (in 16-bit lanes) times its inverse alpha, over d.
    auto under = [&](__m128i s16, __m128i d16) {
        __m128i ia = _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF));
        return _mm_add_epi16(s16, div255(_mm_mullo_epi16(d16, ia)));
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i ta = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i tb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        __m128i lo = _mm_unpacklo_epi8(ta, zero), hi = _mm_unpackhi_epi8(ta, zero);
        if (w) {
            lo = _mm_srli_epi16(
                _mm_add_epi16(_mm_mullo_epi16(lo, wa), _mm_mullo_epi16(_mm_unpacklo_epi8(tb, zero), wb)), 8);
            hi = _mm_srli_epi16(
                _mm_add_epi16(_mm_mullo_epi16(hi, wa), _mm_mullo_epi16(_mm_unpackhi_epi8(tb, zero), wb)), 8);
        }
        if (tinted) {
            lo = div255(_mm_mullo_epi16(lo, mod));
            hi = div255(_mm_mullo_epi16(hi, mod));
        }
        const __m128i src = _mm_packus_epi16(lo, hi);
        const int mask = _mm_movemask_epi8(_mm_cmpeq_epi32(src, zero));
        if (mask == 0xFFFF) continue;  // nothing shows
        __m128i* dst = reinterpret_cast<__m128i*>(o + i);
        const int solid = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(src, 24), _mm_set1_epi32(255)));
        if (solid == 0xFFFF) {
            _mm_storeu_si128(dst, src);
            continue;
        }
        const __m128i d = _mm_loadu_si128(dst);
        lo = under(lo, _mm_unpacklo_epi8(d, zero));
        hi = under(hi, _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(dst, _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) {
        std::uint32_t px = w ? pixels::lerp(a[i], b[i], w) : a[i];
        if (tinted) px = pixels::tint(px, p.r, p.g, p.b, p.a);
        if (!px) continue;
        o[i] = (px >> 24) == 255 ? px : pixels::over(px, o[i]);
    }
}
}  // namespace

SpriteImage::SpriteImage(const std::uint32_t* argb, int width, int height, int pitch)
    : width_(width), height_(height), px_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
    row_start_.reserve(static_cast<std::size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* in = argb + static_cast<std::ptrdiff_t>(y) * pitch;
        std::uint32_t* out = px_.data() + static_cast<std::ptrdiff_t>(y) * width;
        row_start_.push_back(static_cast<std::uint32_t>(runs_.size()));
        // Premultiplied, a pixel with no alpha is all zero: filtering never brings its colour in.
        for (int x = 0; x < width; ++x) out[x] = pixels::premultiply(in[x]);
        // The widest stretch of wholly opaque pixels, which hides whatever lies under it.
        Run solid{0, 0};
        for (int x = 0; x < width;) {
            int end = x;
            while (end < width && (out[end] >> 24) == 255) ++end;
            if (end - x > solid.x1 - solid.x0) solid = {x, end};
            x = end + 1;
        }
        solid_.push_back(solid);
        for (int x = 0; x < width;) {
            if (!(out[x] >> 24)) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < width && (out[end] >> 24)) ++end;
            runs_.push_back({x, end});
            x = end;
        }
    }
    row_start_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

void SpriteImage::hidden_rows(const Placement& p, int out_w, int out_h, const std::function<void(int)>& row) const {
    // Only an upright draw at full alpha hides anything; a tint changes colour, not coverage.
    if (p.angle != 0 || p.a != 255 || p.dw <= 0 || p.dh <= 0) return;
    const double ux = p.sw / (p.dw * p.kx), vy = p.sh / (p.dh * p.ky);
    const double u0 = (0.5 / p.kx - p.dx) * p.sw / p.dw - 0.5, v0 = (0.5 / p.ky - p.dy) * p.sh / p.dh - 0.5;
    // The source columns the output's first and last columns filter from, and their right-hand
    // neighbours (mirrored draws are left alone: none of them is wide enough to matter).
    if (p.flip_x || p.flip_y) return;
    const int c0 = static_cast<int>(std::floor(u0)) + p.sx;
    const int c1 = static_cast<int>(std::floor((out_w - 1) * ux + u0)) + 1 + p.sx;
    if (c0 < std::max(p.sx, 0) || c1 >= std::min(p.sx + p.sw, width_)) return;
    const int from = std::max(0, static_cast<int>(std::ceil((-v0) / vy)));
    const int to = std::min(out_h, static_cast<int>(std::floor((p.sh - 1 - v0) / vy)) + 1);
    auto solid = [&](int y) {
        if (y < std::max(p.sy, 0) || y >= std::min(p.sy + p.sh, height_)) return false;
        const Run& r = solid_[static_cast<std::size_t>(y)];
        return r.x0 <= c0 && c1 < r.x1;
    };
    for (int Y = from; Y < to; ++Y) {
        const double v = Y * vy + v0;
        const int r = static_cast<int>(std::floor(v)) + p.sy;
        if (solid(r) && solid(r + 1)) row(Y);
    }
}

void SpriteImage::ink(int y, int x0, int x1, int& first, int& last) const {
    first = x1;
    last = x0;
    if (y < 0 || y >= height_) return;
    for (std::uint32_t i = row_start_[static_cast<std::size_t>(y)]; i < row_start_[static_cast<std::size_t>(y) + 1];
         ++i) {
        const Run& r = runs_[i];
        if (r.x1 <= x0 || r.x0 >= x1) continue;
        first = std::min(first, std::max(r.x0, x0));
        last = std::max(last, std::min(r.x1, x1));
    }
}

std::uint32_t SpriteImage::at(int x, int y, int x0, int y0, int x1, int y1) const {
    if (x < x0 || x >= x1 || y < y0 || y >= y1) return 0;
    return px_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void FilteredDraw::draw(const PixelTarget& out, const Placement& p) const {
    for (const Row& r : rows)
        if (r.y < out.h && out.shows(r.y))
            blend_row(out.row(r.y) + r.x, px.data() + r.from, px.data() + r.from, r.n, 0, p);
}

void SpriteImage::draw(const PixelTarget& out, const Placement& p, FilteredDraw* keep) const {
    if (keep) *keep = FilteredDraw{};
    if (p.sw <= 0 || p.sh <= 0 || p.dw <= 0 || p.dh <= 0 || p.a == 0 || p.kx <= 0 || p.ky <= 0) return;
    if (std::fmod(p.angle, 360.0) == 0)
        draw_upright(out, p, keep);
    else
        draw_turned(out, p);
}

void SpriteImage::draw_upright(const PixelTarget& out, const Placement& p, FilteredDraw* keep) const {
    // The source rectangle's pixels that exist; the rest of it is transparent.
    const int x0 = std::max(p.sx, 0), x1 = std::min(p.sx + p.sw, width_);
    const int y0 = std::max(p.sy, 0), y1 = std::min(p.sy + p.sh, height_);
    if (x0 >= x1 || y0 >= y1) return;
    // Output column X samples source column u(X) = X * ux + u0, counted from the rectangle's
    // left; a row likewise. Centres map onto centres.
    const double ux = p.sw / (p.dw * p.kx), vy = p.sh / (p.dh * p.ky);
    double u0 = (0.5 / p.kx - p.dx) * p.sw / p.dw - 0.5, v0 = (0.5 / p.ky - p.dy) * p.sh / p.dh - 0.5;
    double uxs = ux, vys = vy;
    if (p.flip_x) u0 = p.sw - 1 - u0, uxs = -ux;
    if (p.flip_y) v0 = p.sh - 1 - v0, vys = -vy;
    // The output columns whose sample touches source columns [a, b) of the rectangle.
    auto span = [](double a, double b, double start, double step, int limit, int& lo, int& hi) {
        const double e0 = (a - 1 - start) / step, e1 = (b - start) / step;
        lo = std::clamp(static_cast<int>(std::floor(std::min(e0, e1))), 0, limit);
        hi = std::clamp(static_cast<int>(std::ceil(std::max(e0, e1))) + 1, 0, limit);
    };
    int X0, X1, Y0, Y1;
    span(x0 - p.sx, x1 - p.sx, u0, uxs, out.w, X0, X1);
    span(y0 - p.sy, y1 - p.sy, v0, vys, out.h, Y0, Y1);
    if (X0 >= X1 || Y0 >= Y1) return;

    Scratch& s = scratch;
    const int n = X1 - X0;
    s.col.resize(static_cast<std::size_t>(n));
    s.weight.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int u = fixed((X0 + i) * uxs + u0);
        // Column c of the rectangle sits at padded[c + 1]; beyond either end there is nothing.
        const int c = u >> 8;
        const bool inside = c >= -1 && c < p.sw;
        s.col[static_cast<std::size_t>(i)] = inside ? c + 1 : 0;
        s.weight[static_cast<std::size_t>(i)] = inside ? static_cast<std::uint32_t>(u & 255) : 0;
    }
#if defined(__SSE2__)
    s.weight4.resize(static_cast<std::size_t>(n) * 4);
    for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i)
        for (std::size_t c = 0; c < 4; ++c) s.weight4[i * 4 + c] = static_cast<std::uint16_t>(s.weight[i]);
#endif
    s.padded.assign(static_cast<std::size_t>(p.sw) + 2, 0);
    // Outside its inked columns a filtered row is transparent, so two rows combine unchecked.
    for (std::vector<std::uint32_t>& a : s.across) a.assign(static_cast<std::size_t>(n), 0u);
    s.valid[0] = s.valid[1] = false;
    s.from[0] = s.to[0] = s.from[1] = s.to[1] = 0;

    // Filters source row r (of the rectangle) across into slot k, where it has ink.
    auto filter = [&](int k, int r) {
        s.row[k] = r;
        s.valid[k] = true;
        if (s.from[k] < s.to[k]) std::fill(s.across[k].begin() + s.from[k], s.across[k].begin() + s.to[k], 0u);
        s.from[k] = s.to[k] = 0;
        const int y = p.sy + r;
        int first, last;
        if (y < y0 || y >= y1) return;
        ink(y, x0, x1, first, last);
        if (first >= last) return;
        int lo, hi;
        span(first - p.sx, last - p.sx, u0, uxs, out.w, lo, hi);
        lo = std::max(lo, X0) - X0;
        hi = std::min(hi, X1) - X0;
        if (lo >= hi) return;
        const std::uint32_t* src = px_.data() + static_cast<std::ptrdiff_t>(y) * width_;
        // Only the inked stretch and the clear pixel either side of it are read.
        s.padded[static_cast<std::size_t>(first - p.sx)] = 0;
        std::copy(src + first, src + last, s.padded.begin() + (first - p.sx + 1));
        s.padded[static_cast<std::size_t>(last - p.sx + 1)] = 0;
        std::uint32_t* dst = s.across[k].data();
        const std::uint32_t* pad = s.padded.data();
        int i = lo;
#if defined(__SSE2__)
        const int* col = s.col.data();
        const std::uint16_t* wt = s.weight4.data();
        const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256);
        for (; i + 4 <= hi; i += 4) {
            const int c0 = col[i], c1 = col[i + 1], c2 = col[i + 2], c3 = col[i + 3];
            const __m128i left = _mm_set_epi32(static_cast<int>(pad[c3]), static_cast<int>(pad[c2]),
                                               static_cast<int>(pad[c1]), static_cast<int>(pad[c0]));
            const __m128i right = _mm_set_epi32(static_cast<int>(pad[c3 + 1]), static_cast<int>(pad[c2 + 1]),
                                                static_cast<int>(pad[c1 + 1]), static_cast<int>(pad[c0 + 1]));
            const __m128i w_lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wt + 4 * i));
            const __m128i w_hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wt + 4 * i + 8));
            auto half = [&](__m128i a, __m128i b, __m128i w) {
                return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, _mm_sub_epi16(full, w)), _mm_mullo_epi16(b, w)),
                                      8);
            };
            const __m128i lo16 = half(_mm_unpacklo_epi8(left, zero), _mm_unpacklo_epi8(right, zero), w_lo);
            const __m128i hi16 = half(_mm_unpackhi_epi8(left, zero), _mm_unpackhi_epi8(right, zero), w_hi);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo16, hi16));
        }
#endif
        for (; i < hi; ++i) {
            const int c = s.col[static_cast<std::size_t>(i)];
            dst[i] = pixels::lerp(pad[c], pad[c + 1], s.weight[static_cast<std::size_t>(i)]);
        }
        s.from[k] = lo;
        s.to[k] = hi;
    };
    auto find = [&](int r) {
        for (int k = 0; k < 2; ++k)
            if (s.valid[k] && s.row[k] == r) return k;
        return -1;
    };

    for (int Y = Y0; Y < Y1; ++Y) {
        const bool shows = out.shows(Y);
        if (!shows && !keep) continue;
        const int v = fixed(Y * vys + v0);
        const int r = v >> 8;
        std::uint32_t w = static_cast<std::uint32_t>(v & 255);
        // Going down the output the lower row becomes the upper one, so each source row is
        // filtered once (twice at most when the picture is flipped).
        int upper = find(r), lower = w ? find(r + 1) : upper;
        if (upper < 0) filter(upper = lower == 0 ? 1 : 0, r);
        if (lower < 0) filter(lower = upper == 0 ? 1 : 0, r + 1);
        const bool a_ink = s.from[upper] < s.to[upper], b_ink = w && s.from[lower] < s.to[lower];
        if (!a_ink && !b_ink) continue;
        const int lo = std::min(a_ink ? s.from[upper] : n, b_ink ? s.from[lower] : n);
        const int hi = std::max(a_ink ? s.to[upper] : 0, b_ink ? s.to[lower] : 0);
        const std::uint32_t *a = s.across[upper].data() + lo, *b = s.across[lower].data() + lo;
        if (keep) {
            // Filtered down here and blended as a kept draw would be, so that it is the same.
            const std::size_t from = keep->px.size();
            keep->px.resize(from + static_cast<std::size_t>(hi - lo));
            pixels::lerp_rows(keep->px.data() + from, a, b, hi - lo, w);
            keep->rows.push_back({Y, X0 + lo, hi - lo, from});
            a = b = keep->px.data() + from;
            w = 0;
        }
        if (shows) blend_row(out.row(Y) + X0 + lo, a, b, hi - lo, w, p);
    }
}

void SpriteImage::draw_turned(const PixelTarget& out, const Placement& p) const {
    const int x0 = std::max(p.sx, 0), x1 = std::min(p.sx + p.sw, width_);
    const int y0 = std::max(p.sy, 0), y1 = std::min(p.sy + p.sh, height_);
    if (x0 >= x1 || y0 >= y1) return;
    // On the screen the rectangle turns counterclockwise about its centre of turning, which
    // with y pointing down is the matrix below; each output pixel is turned back.
    const double rad = p.angle * std::numbers::pi / 180.0;
    // Quarter turns exactly: cos(90 degrees) in doubles is not quite 0.
    auto exact = [](double v) { return std::abs(v) < 1e-12 ? 0.0 : v; };
    const double c = exact(std::cos(rad)), sn = exact(std::sin(rad));
    const double px0 = p.dx + p.cx, py0 = p.dy + p.cy;
    double lo_x = 1e300, hi_x = -1e300, lo_y = 1e300, hi_y = -1e300;
    for (const double cx : {-p.cx, p.dw - p.cx})
        for (const double cy : {-p.cy, p.dh - p.cy}) {
            const double sx = px0 + cx * c + cy * sn, sy = py0 - cx * sn + cy * c;
            lo_x = std::min(lo_x, sx), hi_x = std::max(hi_x, sx);
            lo_y = std::min(lo_y, sy), hi_y = std::max(hi_y, sy);
        }
    const int X0 = std::clamp(static_cast<int>(std::floor(lo_x * p.kx)) - 1, 0, out.w);
    const int X1 = std::clamp(static_cast<int>(std::ceil(hi_x * p.kx)) + 1, 0, out.w);
    const int Y0 = std::clamp(static_cast<int>(std::floor(lo_y * p.ky)) - 1, 0, out.h);
    const int Y1 = std::clamp(static_cast<int>(std::ceil(hi_y * p.ky)) + 1, 0, out.h);
    const double su = p.sw / p.dw, sv = p.sh / p.dh;
    const bool tinted = p.r != 255 || p.g != 255 || p.b != 255 || p.a != 255;
    // Along a row the sample moves by a fixed step, so each row's columns that sample inside
    // the rectangle are found once, and only they are filtered.
    const double fu = p.flip_x ? -1 : 1, fv = p.flip_y ? -1 : 1;
    const double du = fu * c * su / p.kx, dv = fv * sn * sv / p.kx;
    auto inside = [](double start, double step, double limit, double& lo, double& hi) {
        // -1 < start + X * step < limit
        if (step == 0) {
            if (start <= -1 || start >= limit) lo = 1, hi = 0;
            return;
        }
        double a = (-1 - start) / step, b = (limit - start) / step;
        if (a > b) std::swap(a, b);
        lo = std::max(lo, a);
        hi = std::min(hi, b);
    };
    for (int Y = Y0; Y < Y1; ++Y) {
        if (!out.shows(Y)) continue;
        const double ey = (Y + 0.5) / p.ky - py0, ex0 = 0.5 / p.kx - px0;
        // The sample at column 0 of the output.
        double u0 = (ex0 * c - ey * sn + p.cx) * su - 0.5, v0 = (ex0 * sn + ey * c + p.cy) * sv - 0.5;
        if (p.flip_x) u0 = p.sw - 1 - u0;
        if (p.flip_y) v0 = p.sh - 1 - v0;
        double lo = X0, hi = X1;
        inside(u0, du, p.sw, lo, hi);
        inside(v0, dv, p.sh, lo, hi);
        const int from = std::max(X0, static_cast<int>(std::ceil(lo))),
                  to = std::min(X1, static_cast<int>(std::floor(hi)) + 1);
        std::uint32_t* o = out.row(Y);
        for (int X = from; X < to; ++X) {
            const double u = u0 + X * du, v = v0 + X * dv;
            if (u <= -1 || v <= -1 || u >= p.sw || v >= p.sh) continue;
            const int iu = fixed(u), iv = fixed(v);
            const int ix = p.sx + (iu >> 8), iy = p.sy + (iv >> 8);
            // The four source pixels; inside the rectangle straight from their rows, at its
            // edges through at(), which makes what lies outside transparent.
            std::uint32_t a, b, c, d;
            if (ix >= x0 && ix + 1 < x1 && iy >= y0 && iy + 1 < y1) {
                const std::uint32_t* s = px_.data() + static_cast<std::size_t>(iy) * width_ + ix;
                a = s[0], b = s[1], c = s[width_], d = s[width_ + 1];
            } else {
                a = at(ix, iy, x0, y0, x1, y1), b = at(ix + 1, iy, x0, y0, x1, y1);
                c = at(ix, iy + 1, x0, y0, x1, y1), d = at(ix + 1, iy + 1, x0, y0, x1, y1);
            }
            // Clear all round (most of a turned sprite's corners): nothing to filter or show.
            if ((a | b | c | d) == 0) continue;
            const std::uint32_t wu = static_cast<std::uint32_t>(iu & 255), wv = static_cast<std::uint32_t>(iv & 255);
            std::uint32_t px = pixels::lerp(pixels::lerp(a, b, wu), pixels::lerp(c, d, wu), wv);
            if (tinted) px = pixels::tint(px, p.r, p.g, p.b, p.a);
            if (!px) continue;
            o[X] = (px >> 24) == 255 ? px : pixels::over(px, o[X]);
        }
    }
}
