/*
 * Passes every pixel of the image behind a cairo context through a callback and writes back the
 * result. retouch converts between cairo's premultiplied 32-bit pixels and the plain colours the
 * callback sees; pixel_grain is one such callback. It needs an image surface, since it works on
 * the pixel memory directly.
 */
#include "retouch.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "rng.hpp"

namespace artgen {

namespace {

// The clamp also keeps a channel from spilling into its neighbour when the bytes are packed.
std::uint32_t to_byte(double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); }

}  // namespace

void retouch(cairo_t* cr, const std::function<Rgba(int x, int y, const Rgba& now)>& shade) {
    cairo_surface_t* target = cairo_get_target(cr);
    // Pending drawing must reach the memory before it is read, and cairo must be told afterwards
    // that the pixels changed.
    cairo_surface_flush(target);
    double ox = 0, oy = 0;
    cairo_user_to_device(cr, &ox, &oy);
    const int dx = static_cast<int>(std::lround(ox));
    const int dy = static_cast<int>(std::lround(oy));
    // Art drawn at a density of k image pixels per user pixel is retouched a user pixel at a
    // time: a grain or a dither stands as large as at density 1, whose art it is.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const int k = std::max(1, static_cast<int>(std::lround(m.xx)));
    // Division that rounds down, also below zero: with k = 2, -1 and -2 give -1 and -3 gives -2.
    // Plain division would send -1 to 0 and make that cell wider than the rest.
    const auto user = [k](int v) { return v >= 0 ? v / k : -((-v + k - 1) / k); };
    unsigned char* data = cairo_image_surface_get_data(target);
    const int stride = cairo_image_surface_get_stride(target);
    const int width = cairo_image_surface_get_width(target);
    const int height = cairo_image_surface_get_height(target);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const double a = (p >> 24) / 255.0;
            Rgba now{0, 0, 0, a};
            // Fully transparent pixels stay black, which avoids dividing by zero.
            if (a > 0) {
                now.r = ((p >> 16) & 0xff) / 255.0 / a;
                now.g = ((p >> 8) & 0xff) / 255.0 / a;
                now.b = (p & 0xff) / 255.0 / a;
            }
            const Rgba out = shade(user(x - dx), user(y - dy), now);
            const double oa = std::clamp(out.a, 0.0, 1.0);
            row[x] = to_byte(oa) << 24 | to_byte(out.r * oa) << 16 | to_byte(out.g * oa) << 8 | to_byte(out.b * oa);
        }
    }
    cairo_surface_mark_dirty(target);
}

}  // namespace artgen

namespace artgen {

void pixel_grain(cairo_t* cr, std::uint64_t seed, double share, double strength, int period) {
    retouch(cr, [&](int x, int y, const Rgba& now) {
        // Wraps x into 0 to period - 1, so the grain repeats with the tile: with period 64, x = -1
        // gives 63.
        const double h = hash01(seed, (x % period + period) % period, y);
        if (now.a <= 0 || h >= share) return now;
        // With share 0.2, a hash of 0.05 darkens the pixel, 0.15 brightens it and 0.5 leaves it
        // alone.
        const double k = h < share / 2 ? 1.0 - strength : 1.0 + strength;
        return Rgba{now.r * k, now.g * k, now.b * k, now.a};
    });
}

}  // namespace artgen
