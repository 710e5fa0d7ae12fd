#pragma once
#include <string>

struct SDL_Surface;

// A picture of the display's size: what a window of that size would show, without a window.
class Offscreen {
public:
    Offscreen(int width, int height);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool ok() const { return surface_ != nullptr; }
    SDL_Surface* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    SDL_Surface* surface_ = nullptr;
    int width_, height_;
};

// Writes a surface as an opaque PNG.
bool save_png(SDL_Surface* surface, const std::string& path);
