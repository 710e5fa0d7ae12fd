/*
 * Keeps the frame in the program's memory and hands its changed rows to the page's canvas, at
 * whatever size resize() last set.
 */
#include "platform/web/web_canvas.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/soft/pixels.h"

namespace {
EM_JS(void, page_canvas_size, (int w, int h), { Module.wd.canvasSize(w, h); });
EM_JS(void, page_canvas_put, (const void* rgba, int w, int h, int y0, int y1),
      { Module.wd.canvasPut(rgba, w, h, y0, y1); });
}  // namespace

void WebCanvas::resize(int width, int height) {
    // An unchanged size returns early, which keeps the last frame's pixels; a real change blackens
    // them all.
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    px_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), pixels::kOpaqueBlack);
    page_canvas_size(width, height);
}

void WebCanvas::present(int y0, int y1) {
    y0 = std::clamp(y0, 0, height_);
    y1 = std::clamp(y1, y0, height_);
    if (y0 < y1) page_canvas_put(px_.data(), width_, height_, y0, y1);
}
