#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/atlas.h"

namespace {
void set_colour(SDL_Texture* t, int bgr, double alpha) {
    SDL_SetTextureColorMod(t, static_cast<Uint8>(bgr & 255), static_cast<Uint8>((bgr >> 8) & 255),
                           static_cast<Uint8>((bgr >> 16) & 255));
    SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
}

SDL_Surface* load_argb(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}
}  // namespace

SdlRenderer::SdlRenderer(const engine::Atlas& atlas)
    : atlas_(atlas), images_(static_cast<std::size_t>(atlas.image_count())) {
    ensure_surface(64, 64);
}

SdlRenderer::~SdlRenderer() {
    for (Image& i : images_)
        if (i.texture) SDL_DestroyTexture(i.texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// The software renderer draws onto one surface for its whole life, so a larger view means a new
// surface, a new renderer and textures made again (a room start on a bigger display, rarely).
void SdlRenderer::ensure_surface(int width, int height) {
    if (surface_ && surface_->w >= width && surface_->h >= height) return;
    const int w = std::max(width, surface_ ? surface_->w : 0), h = std::max(height, surface_ ? surface_->h : 0);
    for (Image& i : images_) {
        if (i.texture) SDL_DestroyTexture(i.texture);
        i.texture = nullptr;
        i.tried_texture = false;
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

SDL_Surface* SdlRenderer::load(int image) const {
    const std::string path = atlas_.folder() + "/" + atlas_.image_file(image);
    SDL_Surface* s = load_argb(path);
    if (!s) std::fprintf(stderr, "whisker-dash: cannot load %s\n", path.c_str());
    return s;
}

SdlRenderer::Image* SdlRenderer::slot(int image) {
    if (image < 0 || static_cast<std::size_t>(image) >= images_.size()) return nullptr;
    return &images_[static_cast<std::size_t>(image)];
}

SDL_Texture* SdlRenderer::texture(int image) {
    Image* img = slot(image);
    if (!img) return nullptr;
    if (!img->tried_texture) {
        img->tried_texture = true;
        if (SDL_Surface* s = load(image)) {
            img->texture = SDL_CreateTextureFromSurface(renderer_, s);
            SDL_FreeSurface(s);
            if (img->texture) {
                SDL_SetTextureBlendMode(img->texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(img->texture, SDL_ScaleModeLinear);
            }
        }
    }
    return img->texture;
}

const SpanImage* SdlRenderer::span_image(int image) {
    Image* img = slot(image);
    if (!img) return nullptr;
    if (!img->tried_spans) {
        img->tried_spans = true;
        if (SDL_Surface* s = load(image)) {
            img->spans = std::make_unique<SpanImage>(static_cast<const std::uint32_t*>(s->pixels), s->w, s->h,
                                                     s->pitch / 4);
            SDL_FreeSurface(s);
        }
    }
    return img->spans.get();
}

void SdlRenderer::begin_frame(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    ensure_surface(width, height);
    if (!renderer_) return;
    view_w_ = width;
    view_h_ = height;
    const SDL_Rect view{0, 0, width, height};
    SDL_RenderSetViewport(renderer_, &view);
    SDL_RenderSetClipRect(renderer_, &view);
    SDL_FillRect(surface_, &view, 0xFF000000u);
}

void SdlRenderer::draw_image(int image, int sx, int sy, int sw, int sh, double dx, double dy, double dw, double dh,
                             double angle, double cx, double cy, bool flip_x, bool flip_y, int bgr, double alpha) {
    SDL_Texture* t = renderer_ ? texture(image) : nullptr;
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
    if (!renderer_ || tile_w <= 0 || tile_h <= 0) return;
    const SpanImage* img = span_image(image);
    if (!img) return;
    // What SDL has queued lands first, so the order of drawing holds.
    SDL_RenderFlush(renderer_);
    auto* px = static_cast<std::uint32_t*>(surface_->pixels);
    const int pitch = surface_->pitch / 4;
    // Whole pixels, so neighbouring tiles meet without a seam.
    const long long fx = static_cast<long long>(std::floor(x)), fy = static_cast<long long>(std::floor(y));
    // The tile corner nearest the view's top-left from outside it (at most 0).
    auto first = [](long long at, long long tile) {
        const long long m = at % tile;
        return m > 0 ? m - tile : m;
    };
    const long long first_x = first(fx, tile_w), first_y = first(fy, tile_h);
    for (long long ty = first_y; ty < view_h_; ty += tile_h) {
        const long long by = ty + band_top;
        if (by >= view_h_ || by + img->height() <= 0) continue;
        for (long long tx = first_x; tx < view_w_; tx += tile_w)
            img->draw(px, view_w_, view_h_, pitch, static_cast<int>(tx), static_cast<int>(by));
    }
}

void SdlRenderer::fill_rect(double x1, double y1, double x2, double y2, int bgr, double alpha) {
    if (!renderer_) return;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(bgr & 255), static_cast<Uint8>((bgr >> 8) & 255),
                           static_cast<Uint8>((bgr >> 16) & 255),
                           static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
    const SDL_FRect r{static_cast<float>(std::min(x1, x2)), static_cast<float>(std::min(y1, y2)),
                      static_cast<float>(std::abs(x2 - x1)), static_cast<float>(std::abs(y2 - y1))};
    SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::end_frame() {
    if (renderer_) SDL_RenderFlush(renderer_);
}

const std::uint32_t* SdlRenderer::frame() const {
    return surface_ ? static_cast<const std::uint32_t*>(surface_->pixels) : nullptr;
}

int SdlRenderer::frame_pitch() const { return surface_ ? surface_->pitch / 4 : 0; }

bool SdlRenderer::present(SDL_Surface* out) {
    if (!out || !surface_ || view_w_ <= 0) return false;
    const Uint32 fmt = out->format->format;
    const bool direct = fmt == SDL_PIXELFORMAT_ARGB8888 || fmt == SDL_PIXELFORMAT_RGB888;
    if (SDL_MUSTLOCK(out)) SDL_LockSurface(out);
    bool ok = true;
    if (direct) {
        upscaler_.scale(frame(), view_w_, view_h_, frame_pitch(), static_cast<Uint32*>(out->pixels), out->w, out->h,
                        out->pitch / 4);
    } else {
        scaled_.resize(static_cast<std::size_t>(out->w) * static_cast<std::size_t>(out->h));
        upscaler_.scale(frame(), view_w_, view_h_, frame_pitch(), scaled_.data(), out->w, out->h, out->w);
        ok = SDL_ConvertPixels(out->w, out->h, SDL_PIXELFORMAT_ARGB8888, scaled_.data(), out->w * 4, fmt, out->pixels,
                               out->pitch) == 0;
    }
    if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
    return ok;
}
