#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>

namespace artgen::testing {

// A PNG read back from disk, for checking what artgen wrote.
class PngImage {
public:
    explicit PngImage(const std::filesystem::path& file);
    ~PngImage();
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int alpha(int x, int y) const { return static_cast<int>(pixel(x, y) >> 24); }
    // Straight (not premultiplied) red, green or blue 0..255; 0 for transparent pixels.
    int channel(int x, int y, int shift) const;
    int red(int x, int y) const { return channel(x, y, 16); }
    int green(int x, int y) const { return channel(x, y, 8); }
    int blue(int x, int y) const { return channel(x, y, 0); }

private:
    std::uint32_t pixel(int x, int y) const;

    cairo_surface_t* surface_;
    int width_;
    int height_;
};

}  // namespace artgen::testing
