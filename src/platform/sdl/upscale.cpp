#include "platform/sdl/upscale.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Mixes two pixels, w/256 of b: red and blue in one multiply, green and alpha in another.
inline std::uint32_t mix(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t rb = a & 0x00FF00FFu, ga = (a >> 8) & 0x00FF00FFu;
    const std::uint32_t rb2 = b & 0x00FF00FFu, ga2 = (b >> 8) & 0x00FF00FFu;
    const std::uint32_t rbm = ((rb * (256 - w) + rb2 * w) >> 8) & 0x00FF00FFu;
    const std::uint32_t gam = ((ga * (256 - w) + ga2 * w)) & 0xFF00FF00u;
    return rbm | gam;
}

#if defined(__SSE2__)
// Four pixels at once, each channel (a * (256 - w) + b * w) >> 8 exactly as mix() computes it;
// the sums stay below 65536, so 16-bit lanes hold them.
inline __m128i mix4(__m128i a, __m128i b, __m128i w_lo, __m128i w_hi) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(256);
    auto half = [&](__m128i pa, __m128i pb, __m128i w) {
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(pa, _mm_sub_epi16(full, w)), _mm_mullo_epi16(pb, w)), 8);
    };
    const __m128i lo = half(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero), w_lo);
    const __m128i hi = half(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero), w_hi);
    return _mm_packus_epi16(lo, hi);
}
#endif


// Where output pixel i samples: pixel centres map onto pixel centres.
void table(int src, int dst, std::vector<int>& index, std::vector<std::uint32_t>& weight) {
    index.resize(static_cast<std::size_t>(dst));
    weight.resize(static_cast<std::size_t>(dst));
    for (int i = 0; i < dst; ++i) {
        // In 1/256 of a source pixel.
        long long pos = ((2LL * i + 1) * src * 256) / (2LL * dst) - 128;
        pos = std::clamp<long long>(pos, 0, (src - 1) * 256LL);
        int i0 = static_cast<int>(pos >> 8);
        std::uint32_t w = static_cast<std::uint32_t>(pos & 255);
        if (i0 >= src - 1) {
            i0 = std::max(src - 2, 0);
            w = src > 1 ? 256 : 0;
        }
        index[static_cast<std::size_t>(i)] = i0;
        weight[static_cast<std::size_t>(i)] = w;
    }
}
}  // namespace

void Upscaler::prepare(int sw, int sh, int dw, int dh) {
    if (sw == sw_ && sh == sh_ && dw == dw_ && dh == dh_) return;
    sw_ = sw;
    sh_ = sh;
    dw_ = dw;
    dh_ = dh;
    table(sw, dw, x0_, xw_);
    table(sh, dh, y0_, yw_);
    // Each column's weight once per channel, as the four-pixel mix takes them.
    xw16_.resize(static_cast<std::size_t>(dw) * 4);
    for (std::size_t i = 0; i < xw_.size(); ++i)
        for (std::size_t c = 0; c < 4; ++c) xw16_[i * 4 + c] = static_cast<std::uint16_t>(xw_[i]);
    rows_.assign(static_cast<std::size_t>(dw) * 2, 0);
}

void Upscaler::scale_row(const std::uint32_t* src, std::uint32_t* out) const {
    const int last = sw_ - 1;
    int x = 0;
#if defined(__SSE2__)
    if (sw_ > 1) {
        const int* idx = x0_.data();
        const std::uint16_t* wt = xw16_.data();
        for (; x + 4 <= dw_; x += 4) {
            // The tables keep i + 1 inside the row, so no clamp is needed here.
            const int i0 = idx[x], i1 = idx[x + 1], i2 = idx[x + 2], i3 = idx[x + 3];
            const __m128i left = _mm_set_epi32(static_cast<int>(src[i3]), static_cast<int>(src[i2]),
                                               static_cast<int>(src[i1]), static_cast<int>(src[i0]));
            const __m128i right = _mm_set_epi32(static_cast<int>(src[i3 + 1]), static_cast<int>(src[i2 + 1]),
                                                static_cast<int>(src[i1 + 1]), static_cast<int>(src[i0 + 1]));
            const __m128i w_lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wt + 4 * x));
            const __m128i w_hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(wt + 4 * x + 8));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), mix4(left, right, w_lo, w_hi));
        }
    }
#endif
    for (; x < dw_; ++x) {
        const int i = x0_[static_cast<std::size_t>(x)];
        out[x] = mix(src[i], src[std::min(i + 1, last)], xw_[static_cast<std::size_t>(x)]);
    }
}

void Upscaler::scale(const std::uint32_t* src, int sw, int sh, int src_pitch, std::uint32_t* dst, int dw, int dh,
                     int dst_pitch) {
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    prepare(sw, sh, dw, dh);
    // Two source rows scaled across, the upper and the lower of the pair the output row lies
    // between; going down, the lower becomes the upper, so each source row is scaled once.
    std::uint32_t* upper = rows_.data();
    std::uint32_t* lower = rows_.data() + dw;
    int upper_row = -1, lower_row = -1;
    auto row = [&](int r) { return src + static_cast<std::ptrdiff_t>(r) * src_pitch; };
    for (int y = 0; y < dh; ++y) {
        const int r0 = y0_[static_cast<std::size_t>(y)], r1 = std::min(r0 + 1, sh - 1);
        if (upper_row != r0) {
            if (lower_row == r0) {
                std::swap(upper, lower);
                std::swap(upper_row, lower_row);
            } else {
                scale_row(row(r0), upper);
                upper_row = r0;
            }
        }
        if (lower_row != r1) {
            scale_row(row(r1), lower);
            lower_row = r1;
        }
        const std::uint32_t w = yw_[static_cast<std::size_t>(y)];
        std::uint32_t* out = dst + static_cast<std::ptrdiff_t>(y) * dst_pitch;
        if (w == 0) {
            std::copy(upper, upper + dw, out);
        } else {
            int x = 0;
#if defined(__SSE2__)
            const __m128i wv = _mm_set1_epi16(static_cast<short>(w));
            for (; x + 4 <= dw; x += 4) {
                const __m128i r = mix4(_mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + x)),
                                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + x)), wv, wv);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), r);
            }
#endif
            for (; x < dw; ++x) out[x] = mix(upper[x], lower[x], w);
        }
    }
}
