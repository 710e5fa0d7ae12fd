#pragma once
#include <cstdint>
#include <vector>

// An image kept as runs per row: transparent runs are skipped, opaque runs copied, and only
// the pixels in between are blended. The backdrops cover the whole view every frame, so this
// is where most of a frame's pixels are written.
class SpanImage {
public:
    // ARGB pixels, row after row.
    SpanImage(const std::uint32_t* pixels, int width, int height, int pitch);
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws with the top-left corner at (x, y) onto an ARGB picture, clipped to it.
    void draw(std::uint32_t* dst, int dst_w, int dst_h, int dst_pitch, int x, int y) const;

private:
    struct Span {
        int x0, x1;  // [x0, x1)
        bool opaque;
        std::uint32_t first;  // where its pixels start in pixels_
    };
    int width_, height_;
    std::vector<std::uint32_t> pixels_;  // only the pixels of the spans: nothing transparent is kept
    std::vector<Span> spans_;
    std::vector<std::uint32_t> row_start_;  // first span of each row; one more at the end
};
