#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services.h"
#include "platform/soft/soft_renderer.h"

struct SDL_Surface;

namespace engine {
class Atlas;
}

// Our software renderer (SoftRenderer) onto an SDL surface, a window's or a picture's, with the
// pictures read through SDL_image and decoded ahead on helper threads. A 32-bit surface is drawn
// into directly, any other is drawn aside and converted at the end of each frame; either keeps
// the last frame, as the renderer expects.
class SdlRenderer : public engine::Renderer {
public:
    using Rows = SoftRenderer::Rows;

    explicit SdlRenderer(const engine::Atlas& atlas);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Where the frames from now on are drawn. Null draws nothing.
    void set_output(SDL_Surface* out) { output_ = out; }

    void begin_frame(int view_w, int view_h, int port_w, int port_h) override;
    void draw_image(int image, int sx, int sy, int sw, int sh, double dx, double dy, double dw, double dh, double angle,
                    double cx, double cy, bool flip_x, bool flip_y, int bgr, double alpha) override {
        soft_.draw_image(image, sx, sy, sw, sh, dx, dy, dw, dh, angle, cx, cy, flip_x, flip_y, bgr, alpha);
    }
    void tile_band(int image, int tile_w, int tile_h, int band_top, double x, double y) override {
        soft_.tile_band(image, tile_w, tile_h, band_top, x, y);
    }
    void fill_rect(double x1, double y1, double x2, double y2, int bgr, double alpha) override {
        soft_.fill_rect(x1, y1, x2, y2, bgr, alpha);
    }
    void end_frame() override;
    void update_image(int image, const std::uint32_t* argb, int width, int height) override {
        soft_.update_image(image, argb, width, height);
    }

    // As SoftRenderer has them.
    const std::vector<Rows>& changed_rows() const { return soft_.changed_rows(); }
    void redraw_all() { soft_.redraw_all(); }
    void begin_overlay();
    void clip_overlay(int x0, int y0, int x1, int y1) { soft_.clip_overlay(x0, y0, x1, y1); }
    void end_overlay();

    // Reads a picture file as straight ARGB pixels through SDL_image; false (and one line on
    // stderr) when it cannot.
    static bool load(const std::string& path, std::vector<std::uint32_t>& argb, int& width, int& height);

private:
    // Hands the surface's pixels (or the picture drawn aside) to the renderer, locked.
    void attach();
    // The picture drawn aside goes to the surface in its own format, and the surface is let go.
    void detach();

    SoftRenderer soft_;
    SDL_Surface* output_ = nullptr;
    SDL_Surface* locked_ = nullptr;
    SDL_Surface* aside_for_ = nullptr;  // the surface the picture is drawn aside for, if any
    std::vector<std::uint32_t> aside_;  // the frame, for surfaces that are not 32-bit
};
