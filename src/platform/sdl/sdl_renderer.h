#pragma once
#include <string>
#include <vector>

#include "engine/services.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class Atlas;
}

// Draws each frame into a texture of the view's size and scales it onto the whole output, so a
// window and a headless screenshot of the same frame are the same picture. Images load on
// first use.
class SdlRenderer : public engine::Renderer {
public:
    SdlRenderer(SDL_Renderer* renderer, const engine::Atlas& atlas);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void begin_frame(int width, int height) override;
    void draw_image(int image, int sx, int sy, int sw, int sh, double dx, double dy, double dw, double dh,
                    double angle, double cx, double cy, bool flip_x, bool flip_y, int bgr, double alpha) override;
    void tile_band(int image, int tile_w, int tile_h, int band_top, double x, double y) override;
    void fill_rect(double x1, double y1, double x2, double y2, int bgr, double alpha) override;
    void end_frame() override;

    // Images that failed to load, for one line of warning each.
    const std::vector<std::string>& missing() const { return missing_; }

private:
    SDL_Texture* texture(int image, int* w = nullptr, int* h = nullptr);

    struct Image {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        bool tried = false;
    };
    SDL_Renderer* renderer_;
    const engine::Atlas& atlas_;
    std::vector<Image> images_;
    std::vector<std::string> missing_;
    SDL_Texture* target_ = nullptr;
    int target_w_ = 0, target_h_ = 0;
};
