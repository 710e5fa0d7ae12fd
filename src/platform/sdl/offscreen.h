#pragma once
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

// A software renderer on a surface of the display's size: what a window of that size would
// show, without a window.
class Offscreen {
public:
    Offscreen(int width, int height);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_, height_;
};

// Writes what the renderer's output holds as a PNG.
bool save_png(SDL_Renderer* renderer, const std::string& path);
