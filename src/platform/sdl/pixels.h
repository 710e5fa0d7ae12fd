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
