#include "platform/web/web_canvas.h"

#include <emscripten.h>

#include <algorithm>

namespace {
EM_JS(void, page_canvas_size, (int w, int h), { Module.wd.canvasSize(w, h); });
EM_JS(void, page_canvas_put, (const void* rgba, int w, int h, int y0, int y1),
      { Module.wd.canvasPut(rgba, w, h, y0, y1); });
}  // namespace

void WebCanvas::resize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    const std::size_t n = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    argb_.assign(n, 0xFF000000u);
    rgba_.assign(n, 0);
    page_canvas_size(width, height);
}

void WebCanvas::present(int y0, int y1) {
    y0 = std::clamp(y0, 0, height_);
    y1 = std::clamp(y1, y0, height_);
    if (y0 == y1) return;
    // Our pixels are 0xAARRGGBB words, the canvas's bytes R, G, B, A, which in this machine's
    // little-endian words is 0xAABBGGRR: red and blue change places. The frame is opaque.
    const std::size_t from = static_cast<std::size_t>(y0) * static_cast<std::size_t>(width_);
    const std::size_t to = static_cast<std::size_t>(y1) * static_cast<std::size_t>(width_);
    const std::uint32_t* in = argb_.data();
    std::uint32_t* out = rgba_.data();
    for (std::size_t i = from; i < to; ++i) {
        const std::uint32_t p = in[i];
        out[i] = 0xFF000000u | (p & 0x0000FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
    }
    page_canvas_put(rgba_.data(), width_, height_, y0, y1);
}
