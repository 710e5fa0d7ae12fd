/*
 * Cuts an image into runs of equal coverage and draws it from them. The constructor scans each row
 * once and stores the visible runs with their pixels; draw() walks the runs of the rows inside the
 * target, clips each one and copies or blends it. Colours are kept in straight alpha, so over()
 * multiplies by the alpha while drawing.
 */
#include "platform/sdl/span_image.h"

#include <algorithm>
#include <cstring>

namespace {
enum Coverage { clear, partial, solid };
Coverage coverage(std::uint32_t px) {
    const std::uint32_t a = px >> 24;
    return a == 0 ? clear : a == 255 ? solid : partial;
}

// x / 255, rounded, for each of two 8-bit products held 16 bits apart.
inline std::uint32_t div255_pair(std::uint32_t t) {
    // For 255 * 128 = 32640, adding 128 gives 32768, adding that number's high byte gives 32896,
    // and the shift leaves 128. Even 255 * 255 stays below 65536 throughout, so the lower half
    // never carries into the upper.
    t += 0x00800080u;
    return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Source over destination with the source's own alpha, as SDL blends.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24, ia = 255 - a;
    const std::uint32_t rb = div255_pair((s & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * ia);
    const std::uint32_t ga = div255_pair(((s >> 8) & 0x000000FFu) * a + ((d >> 8) & 0x000000FFu) * ia +
                                         ((255u * 255u) << 16));  // green below, an opaque alpha above
    return (ga << 8) | rb;
}
}  // namespace

SpanImage::SpanImage(const std::uint32_t* pixels, int width, int height, int pitch)
    : width_(width), height_(height) {
    row_start_.reserve(static_cast<std::size_t>(height) + 1);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
        row_start_.push_back(static_cast<std::uint32_t>(spans_.size()));
        for (int x = 0; x < width;) {
            const Coverage c = coverage(row[x]);
            int end = x + 1;
            while (end < width && coverage(row[end]) == c) ++end;
            if (c != clear) {
                // Neighbouring opaque and partial runs stay separate: copies are what is cheap.
                spans_.push_back({x, end, c == solid, static_cast<std::uint32_t>(pixels_.size())});
                pixels_.insert(pixels_.end(), row + x, row + end);
            }
            x = end;
        }
    }
    // The extra entry lets draw() read the last row's runs as [r, r + 1) like the others; a blank
    // row has two equal entries and draws nothing.
    row_start_.push_back(static_cast<std::uint32_t>(spans_.size()));
}

void SpanImage::draw(std::uint32_t* dst, int dw, int dh, int pitch, int x, int y) const {
    // With y = -3 the first three picture rows are passed over and row 3 lands on output row 0.
    const int top = std::max(0, -y), bottom = std::min(height_, dh - y);
    for (int r = top; r < bottom; ++r) {
        std::uint32_t* out = dst + static_cast<std::ptrdiff_t>(y + r) * pitch;
        for (std::uint32_t s = row_start_[static_cast<std::size_t>(r)]; s < row_start_[static_cast<std::size_t>(r) + 1];
             ++s) {
            const Span& span = spans_[s];
            // A run [10, 20) drawn at x = -14 falls on columns [-4, 6) and is cut to [0, 6); src +
            // 0 is then the run's fifth pixel.
            const int x0 = std::max(span.x0 + x, 0), x1 = std::min(span.x1 + x, dw);
            if (x0 >= x1) continue;
            // src[i] is the pixel of picture column i.
            const std::uint32_t* src = pixels_.data() + span.first - (span.x0 + x);
            if (span.opaque) {
                std::memcpy(out + x0, src + x0, static_cast<std::size_t>(x1 - x0) * 4);
            } else {
                for (int i = x0; i < x1; ++i) out[i] = over(src[i], out[i]);
            }
        }
    }
}
