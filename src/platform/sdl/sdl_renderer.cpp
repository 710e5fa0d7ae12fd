#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/atlas.h"

namespace {
void set_colour(SDL_Texture* t, int bgr, double alpha) {
    SDL_SetTextureColorMod(t, static_cast<Uint8>(bgr & 255), static_cast<Uint8>((bgr >> 8) & 255),
                           static_cast<Uint8>((bgr >> 16) & 255));
    SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, const engine::Atlas& atlas)
    : renderer_(renderer), atlas_(atlas), images_(static_cast<std::size_t>(atlas.image_count())) {}

SdlRenderer::~SdlRenderer() {
    for (Image& i : images_)
        if (i.texture) SDL_DestroyTexture(i.texture);
    if (target_) SDL_DestroyTexture(target_);
}

SDL_Texture* SdlRenderer::texture(int image, int* w, int* h) {
    if (image < 0 || static_cast<std::size_t>(image) >= images_.size()) return nullptr;
    Image& img = images_[static_cast<std::size_t>(image)];
    if (!img.tried) {
        img.tried = true;
        const std::string path = atlas_.folder() + "/" + atlas_.image_file(image);
        if (SDL_Surface* s = IMG_Load(path.c_str())) {
            img.texture = SDL_CreateTextureFromSurface(renderer_, s);
            img.w = s->w;
            img.h = s->h;
            SDL_FreeSurface(s);
            if (img.texture) {
                SDL_SetTextureBlendMode(img.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(img.texture, SDL_ScaleModeLinear);
            }
        }
        if (!img.texture) missing_.push_back(path);
    }
    if (w) *w = img.w;
    if (h) *h = img.h;
    return img.texture;
}

void SdlRenderer::begin_frame(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (!target_ || width != target_w_ || height != target_h_) {
        if (target_) SDL_DestroyTexture(target_);
        target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
        target_w_ = width;
        target_h_ = height;
    }
    SDL_SetRenderTarget(renderer_, target_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::draw_image(int image, int sx, int sy, int sw, int sh, double dx, double dy, double dw, double dh,
                             double angle, double cx, double cy, bool flip_x, bool flip_y, int bgr, double alpha) {
    SDL_Texture* t = texture(image);
    if (!t) return;
    set_colour(t, bgr, alpha);
    const SDL_Rect src{sx, sy, sw, sh};
    const SDL_FRect dst{static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(dw),
                        static_cast<float>(dh)};
    const int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
    if (angle == 0 && flip == 0) {
        SDL_RenderCopyF(renderer_, t, &src, &dst);
    } else {
        const SDL_FPoint centre{static_cast<float>(cx), static_cast<float>(cy)};
        // SDL turns clockwise; the game's angles turn counterclockwise.
        SDL_RenderCopyExF(renderer_, t, &src, &dst, -angle, &centre, static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlRenderer::tile_band(int image, int tile_w, int tile_h, int band_top, double x, double y) {
    int w = 0, h = 0;
    SDL_Texture* t = texture(image, &w, &h);
    if (!t || tile_w <= 0 || tile_h <= 0) return;
    set_colour(t, 16777215, 1);
    // Whole pixels, so neighbouring tiles meet without a seam.
    const double fx = std::floor(x), fy = std::floor(y);
    const double first_x = fx - std::ceil(fx / tile_w) * tile_w;
    const double first_y = fy - std::ceil(fy / tile_h) * tile_h;
    for (double ty = first_y; ty < target_h_; ty += tile_h) {
        const double by = ty + band_top;
        if (by >= target_h_ || by + h <= 0) continue;
        for (double tx = first_x; tx < target_w_; tx += tile_w) {
            const SDL_Rect dst{static_cast<int>(tx), static_cast<int>(by), w, h};
            SDL_RenderCopy(renderer_, t, nullptr, &dst);
        }
    }
}

void SdlRenderer::fill_rect(double x1, double y1, double x2, double y2, int bgr, double alpha) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(bgr & 255), static_cast<Uint8>((bgr >> 8) & 255),
                           static_cast<Uint8>((bgr >> 16) & 255),
                           static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
    const SDL_FRect r{static_cast<float>(std::min(x1, x2)), static_cast<float>(std::min(y1, y2)),
                      static_cast<float>(std::abs(x2 - x1)), static_cast<float>(std::abs(y2 - y1))};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::end_frame() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, target_, nullptr, nullptr);
}
