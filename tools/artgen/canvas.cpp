/*
 * Owns a cairo image surface and its context, and offers drawing, a search for painted pixels and
 * PNG output on them. Drawing goes through the context, while the search reads the surface's
 * memory directly, so both readers flush pending drawing first.
 */
#include "canvas.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace artgen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // Cairo reports a failed creation through the surface's status, not a null pointer, so the
    // status has to be asked for.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " image");
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

std::uint32_t* Canvas::row(int y) const {
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // The stride counts bytes and may exceed width * 4, so the row offset is added before the cast
    // to pixels.
    return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
}

Box Canvas::ink_box(const Box& area) const {
    cairo_surface_flush(surface_);
    // Starts inside out, so the first painted pixel sets all four sides and an area without any
    // stays empty.
    Box ink{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* pixels = row(y);
        for (int x = area.left; x < area.right; ++x) {
            // ARGB32 pixels are native-endian words with alpha in the top byte; any nonzero alpha
            // counts as ink, however faint.
            if ((pixels[x] >> 24) == 0) continue;
            ink.left = std::min(ink.left, x);
            ink.top = std::min(ink.top, y);
            ink.right = std::max(ink.right, x + 1);
            ink.bottom = std::max(ink.bottom, y + 1);
        }
    }
    if (ink.empty()) return {};
    // The result is relative to the area: a lone pixel at (110, 5) in an area starting at (100, 0)
    // gives 10, 5, 11, 6.
    return {ink.left - area.left, ink.top - area.top, ink.right - area.left, ink.bottom - area.top};
}

void Canvas::write_png(const std::filesystem::path& file) const {
    cairo_surface_flush(surface_);
    if (cairo_surface_write_to_png(surface_, file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace artgen
