#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>

#include "box.hpp"

namespace artgen {

// A transparent ARGB image with its drawing context.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Bounding box of pixels with alpha > 0 inside `area`, relative to the area's corner;
    // all zero when the area is empty.
    Box ink_box(const Box& area) const;
    void write_png(const std::filesystem::path& file) const;

private:
    std::uint32_t* row(int y) const;

    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace artgen
