#pragma once
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Pixel arithmetic shared by the drawing code. Pixels are 32-bit with alpha in the top byte;
// everything we draw from is premultiplied, so filtering never pulls a transparent pixel's
// colour into an edge and blending is one multiply per channel pair.

// A rectangle of 32-bit pixels to draw into. A draw leaves out the rows that something drawn
// after it in the same frame covers completely: with `hidden_until`, row y is drawn only by
// draws numbered hidden_until[y] or later, and this draw is number `order`.
struct PixelTarget {
    std::uint32_t* px = nullptr;
    int w = 0, h = 0, pitch = 0;  // pitch in pixels
    const int* hidden_until = nullptr;
    int order = 0;
    std::uint32_t* row(int y) const { return px + static_cast<std::ptrdiff_t>(y) * pitch; }
    bool shows(int y) const { return !hidden_until || hidden_until[y] <= order; }
};

namespace pixels {

// Black, whole: what an empty surface and a letterbox's bars hold.
inline constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

// x / 255, rounded, for each of two 8-bit products held 16 bits apart.
inline std::uint32_t div255_pair(std::uint32_t t) {
    t += 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Every channel times m / 255.
inline std::uint32_t scale(std::uint32_t p, std::uint32_t m) {
    return div255_pair((p & 0x00FF00FFu) * m) | (div255_pair(((p >> 8) & 0x00FF00FFu) * m) << 8);
}

// Straight alpha to premultiplied.
inline std::uint32_t premultiply(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    return (scale(p, a) & 0x00FFFFFFu) | (a << 24);
}

// A premultiplied pixel over whatever is there.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) { return s + scale(d, 255 - (s >> 24)); }

// w / 256 of the way from a to b, per channel.
inline std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
    const std::uint32_t iw = 256 - w;
    const std::uint32_t rb = (((a & 0x00FF00FFu) * iw + (b & 0x00FF00FFu) * w) >> 8) & 0x00FF00FFu;
    const std::uint32_t ag = (((a >> 8) & 0x00FF00FFu) * iw + ((b >> 8) & 0x00FF00FFu) * w) & 0xFF00FF00u;
    return rb | ag;
}

// Multiplies red, green and blue by a tint (blue-green-red as the game gives colours) and the
// whole pixel by an alpha, both 0..255.
inline std::uint32_t tint(std::uint32_t p, std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    const std::uint32_t rm = r * a / 255, gm = g * a / 255, bm = b * a / 255;
    const std::uint32_t rb = div255_pair(((p >> 16) & 255u) * rm << 16 | (p & 255u) * bm);
    const std::uint32_t ag = div255_pair((p >> 24) * a << 16 | ((p >> 8) & 255u) * gm);
    return rb | ag << 8;
}

#if defined(__SSE2__)
// The 16-bit channels of two pixels times m / 255 per lane, rounded as div255_pair rounds.
inline __m128i scale16(__m128i c, __m128i m) {
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(c, m), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// lerp() of two pixels' 16-bit channels, the weight of b (0..256) in every lane of w.
inline __m128i lerp16(__m128i a, __m128i b, __m128i w) {
    const __m128i iw = _mm_sub_epi16(_mm_set1_epi16(256), w);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, iw), _mm_mullo_epi16(b, w)), 8);
}
#endif

// lerp() along two rows: out[i] = lerp(a[i], b[i], w).
inline void lerp_rows(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b, int n, std::uint32_t w) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), wv = _mm_set1_epi16(static_cast<short>(w));
    for (; i + 4 <= n; i += 4) {
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
        const __m128i lo = lerp16(_mm_unpacklo_epi8(va, zero), _mm_unpacklo_epi8(vb, zero), wv);
        const __m128i hi = lerp16(_mm_unpackhi_epi8(va, zero), _mm_unpackhi_epi8(vb, zero), wv);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) out[i] = lerp(a[i], b[i], w);
}

// over() along a row: out[i] = over(src[i], out[i]).
inline void over_row(std::uint32_t* out, const std::uint32_t* src, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    // Per pixel, 255 minus its alpha in each of its four lanes.
    auto inverse_alpha = [&](__m128i s16) {
        return _mm_sub_epi16(full, _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF));
    };
    for (; i + 4 <= n; i += 4) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + i));
        const __m128i slo = _mm_unpacklo_epi8(s, zero), shi = _mm_unpackhi_epi8(s, zero);
        const __m128i lo = _mm_add_epi16(slo, scale16(_mm_unpacklo_epi8(d, zero), inverse_alpha(slo)));
        const __m128i hi = _mm_add_epi16(shi, scale16(_mm_unpackhi_epi8(d, zero), inverse_alpha(shi)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i) out[i] = over(src[i], out[i]);
}

// Whether stream() writes past the caches. WebAssembly has no such stores (its SSE2 is
// translated to plain ones), and there a row made aside and streamed out is only copied twice.
#if defined(__SSE2__) && !defined(__wasm__)
constexpr bool kStreams = true;
#else
constexpr bool kStreams = false;
#endif

// Copies a finished row to the output past the caches: the output is written once a frame
// and read by the screen, and keeping it cached would push out the backdrops the next frame
// copies from. Call fence() before anyone else reads the output.
inline void stream(std::uint32_t* dst, const std::uint32_t* src, int n) {
#if defined(__SSE2__)
    int i = 0;
    for (; i < n && (reinterpret_cast<std::uintptr_t>(dst + i) & 15); ++i) dst[i] = src[i];
    for (; i + 4 <= n; i += 4)
        _mm_stream_si128(reinterpret_cast<__m128i*>(dst + i),
                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i)));
    for (; i < n; ++i) dst[i] = src[i];
#else
    std::memcpy(dst, src, static_cast<std::size_t>(n) * 4);
#endif
}

inline void fence() {
#if defined(__SSE2__)
    _mm_sfence();
#endif
}

}  // namespace pixels
