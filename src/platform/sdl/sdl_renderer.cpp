/*
 * Puts SoftRenderer's frames onto an SDL surface by bracketing each frame or overlay between
 * attach and detach. attach picks the target, either the surface's own memory or aside_, and
 * detach converts aside_ back or unlocks the surface. aside_for_ and locked_ remember between the
 * two which way was taken, so a detach has to follow each attach. load is handed to the same
 * renderer as its picture reader.
 */
#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace {
// Helpers decoding images: the first frame's five backdrops take about 50 ms one after another.
constexpr int kHelpers = 3;
}  // namespace

SdlRenderer::SdlRenderer(const engine::Atlas& atlas) : soft_(atlas, load, kHelpers) {}

SdlRenderer::~SdlRenderer() {
    if (locked_) SDL_UnlockSurface(locked_);
}

bool SdlRenderer::load(const std::string& path, std::vector<std::uint32_t>& argb, int& width, int& height) {
    SDL_Surface* s = IMG_Load(path.c_str());
    bool ok = s != nullptr;
    if (s) {
        width = s->w;
        height = s->h;
        argb.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        // SDL counts pitches in bytes, so the packed ARGB rows lie width * 4 apart, whatever
        // padding the source rows have.
        ok = SDL_ConvertPixels(width, height, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_ARGB8888,
                               argb.data(), width * 4) == 0;
        SDL_FreeSurface(s);
    }
    if (!ok) std::fprintf(stderr, "whisker-dash: cannot load %s\n", path.c_str());
    return ok;
}

void SdlRenderer::attach() {
    if (!output_ || output_->w <= 0 || output_->h <= 0) {
        soft_.set_output(nullptr, 0, 0, 0);
        return;
    }
    const Uint32 fmt = output_->format->format;
    // Both formats keep red, green and blue in the same bits of a 32-bit pixel, so ARGB can be
    // written straight in.
    if (fmt != SDL_PIXELFORMAT_ARGB8888 && fmt != SDL_PIXELFORMAT_RGB888) {
        aside_.resize(static_cast<std::size_t>(output_->w) * static_cast<std::size_t>(output_->h));
        aside_for_ = output_;
        soft_.set_output(aside_.data(), output_->w, output_->h, output_->w, ratio_);
        return;
    }
    aside_for_ = nullptr;
    if (SDL_MUSTLOCK(output_) && SDL_LockSurface(output_) == 0) locked_ = output_;
    // The renderer counts its pitch in pixels, SDL in bytes: 2560 bytes make a step of 640.
    soft_.set_output(static_cast<std::uint32_t*>(output_->pixels), output_->w, output_->h, output_->pitch / 4, ratio_);
}

void SdlRenderer::detach() {
    if (aside_for_)
        SDL_ConvertPixels(aside_for_->w, aside_for_->h, SDL_PIXELFORMAT_ARGB8888, aside_.data(), aside_for_->w * 4,
                          aside_for_->format->format, aside_for_->pixels, aside_for_->pitch);
    aside_for_ = nullptr;
    if (locked_) SDL_UnlockSurface(locked_);
    locked_ = nullptr;
}

void SdlRenderer::begin_frame(int view_w, int view_h, int port_w, int port_h) {
    attach();
    soft_.begin_frame(view_w, view_h, port_w, port_h);
}

void SdlRenderer::end_frame() {
    soft_.end_frame();
    detach();
}

void SdlRenderer::begin_overlay() {
    attach();
    soft_.begin_overlay();
}

void SdlRenderer::end_overlay() {
    soft_.end_overlay();
    detach();
}
