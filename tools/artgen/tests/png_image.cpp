/*
 * Loads a PNG into a cairo surface that the object owns, then answers bounds-checked pixel
 * queries, undoing cairo's premultiplied alpha for colours.
 */
#include "png_image.hpp"

#include <stdexcept>

namespace artgen::testing {

PngImage::PngImage(const std::filesystem::path& file)
    : surface_(cairo_image_surface_create_from_png(file.c_str())),
      width_(cairo_image_surface_get_width(surface_)),
      height_(cairo_image_surface_get_height(surface_)) {
    // Cairo reports failure through the surface's status, not a null pointer. The destructor
    // doesn't run when the constructor throws, so the surface is released here.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface_);
        throw std::runtime_error("cannot read " + file.string());
    }
}

PngImage::~PngImage() { cairo_surface_destroy(surface_); }

std::uint32_t PngImage::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the image");
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // RGB24 leaves the top byte undefined, so alpha is forced to 255.
    if (cairo_image_surface_get_format(surface_) == CAIRO_FORMAT_RGB24)
        return 0xff000000u | reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
    return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
}

int PngImage::channel(int x, int y, int shift) const {
    const std::uint32_t p = pixel(x, y);
    const int a = static_cast<int>(p >> 24);
    if (a == 0) return 0;
    const int premultiplied = static_cast<int>((p >> shift) & 0xff);
    // Adding a / 2 rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
    return (premultiplied * 255 + a / 2) / a;
}

}  // namespace artgen::testing
