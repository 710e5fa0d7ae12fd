#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/services.h"
#include "platform/sdl/span_image.h"
#include "platform/sdl/upscale.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {
class Atlas;
}

// Draws each frame into a picture of the view's size: sprites, text and boxes with SDL's
// software renderer, the tiled backdrops with our own run-length compositor (they cover the
// whole view, so they are most of the work). present() then scales the picture onto the whole
// output with our own scaler, so a window and a headless screenshot of the same frame are the
// same picture. Images load on first use.
class SdlRenderer : public engine::Renderer {
public:
    explicit SdlRenderer(const engine::Atlas& atlas);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void begin_frame(int width, int height) override;
    void draw_image(int image, int sx, int sy, int sw, int sh, double dx, double dy, double dw, double dh,
                    double angle, double cx, double cy, bool flip_x, bool flip_y, int bgr, double alpha) override;
    void tile_band(int image, int tile_w, int tile_h, int band_top, double x, double y) override;
    void fill_rect(double x1, double y1, double x2, double y2, int bgr, double alpha) override;
    void end_frame() override;

    bool ok() const { return renderer_ != nullptr; }
    // Scales the last frame onto a 32-bit surface (a window's, or a picture's), filling it.
    bool present(SDL_Surface* out);
    // The last frame at the view's size, ARGB, `frame_pitch()` pixels a row.
    const std::uint32_t* frame() const;
    int frame_pitch() const;
    int frame_width() const { return view_w_; }
    int frame_height() const { return view_h_; }

private:
    void ensure_surface(int width, int height);
    struct Image {
        SDL_Texture* texture = nullptr;
        std::unique_ptr<SpanImage> spans;
        bool tried_texture = false, tried_spans = false;
    };
    Image* slot(int image);
    // The image as ARGB pixels, or none (and one line saying so).
    SDL_Surface* load(int image) const;
    SDL_Texture* texture(int image);
    const SpanImage* span_image(int image);
    const engine::Atlas& atlas_;
    SDL_Surface* surface_ = nullptr;  // the frame; it only grows, the view uses its top-left
    SDL_Renderer* renderer_ = nullptr;
    std::vector<Image> images_;
    int view_w_ = 0, view_h_ = 0;
    std::vector<std::uint32_t> scaled_;  // for outputs that are not ARGB
    Upscaler upscaler_;
};
