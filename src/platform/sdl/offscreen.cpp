#include "platform/sdl/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

Offscreen::Offscreen(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
}

Offscreen::~Offscreen() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool save_png(SDL_Renderer* renderer, const std::string& path) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return false;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    // The picture is opaque, whatever alpha the drawing left behind.
    SDL_SetSurfaceBlendMode(shot, SDL_BLENDMODE_NONE);
    if (ok) {
        auto* px = static_cast<Uint32*>(shot->pixels);
        const int stride = shot->pitch / 4;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) px[y * stride + x] |= 0xFF000000u;
        ok = IMG_SavePNG(shot, path.c_str()) == 0;
    }
    SDL_FreeSurface(shot);
    return ok;
}
