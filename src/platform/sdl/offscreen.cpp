/*
 * Gives the drawing code an ARGB surface held in memory, and writes a surface to PNG by way of a
 * converted copy, so that saving leaves the caller's pixels as they were.
 */
#include "platform/sdl/offscreen.h"

#include <SDL.h>
#include <SDL_image.h>

Offscreen::Offscreen(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

Offscreen::~Offscreen() {
    if (surface_) SDL_FreeSurface(surface_);
}

bool save_png(SDL_Surface* surface, const std::string& path) {
    if (!surface) return false;
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!shot) return false;
    // The picture is opaque, whatever alpha the drawing left behind.
    auto* px = static_cast<Uint32*>(shot->pixels);
    // The pitch is in bytes and may include padding, so rows are stepped by it and not by the
    // width.
    const int stride = shot->pitch / 4;
    for (int y = 0; y < shot->h; ++y)
        for (int x = 0; x < shot->w; ++x) px[y * stride + x] |= 0xFF000000u;
    const bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    return ok;
}
