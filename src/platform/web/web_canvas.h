#pragma once
#include <cstdint>
#include <vector>

// The page's canvas drawn by the software renderer: the frame is drawn into pixels kept here, at
// the canvas's size, which keep the last frame as the renderer expects, and the rows the frame
// changed are put onto the canvas. The canvas holds the screen's own device pixels (the display's
// CSS pixels times the pixel ratio), so that the browser shows them one to one.
class WebCanvas {
public:
    // Makes the canvas this size (and the pixels with it) when it is not already.
    void resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    // The frame drawn into, one row after another, each pixel the bytes red, green, blue and
    // alpha as the canvas takes them (SoftRenderer::Order::abgr): they go to the canvas as
    // they are, with no pass over them to reorder.
    std::uint32_t* pixels() { return px_.data(); }
    // Puts the pixels of rows [y0, y1) onto the canvas; the rest of it keeps what it shows.
    void present(int y0, int y1);

private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> px_;
};
