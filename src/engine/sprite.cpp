#include "engine/sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

int Sprite::wrap(double frame) const {
    const int n = frame_count();
    if (n <= 0) return 0;
    const long long i = static_cast<long long>(std::floor(frame));
    const long long m = i % n;
    return static_cast<int>(m < 0 ? m + n : m);
}

Box Sprite::box(double frame, double x, double y, double sx, double sy, double angle) const {
    if (frames.empty()) return {x, y, x, y};
    const Box e = extent(frame, sx, sy, angle);
    return {x + e.left, y + e.top, x + e.right, y + e.bottom};
}

Box Sprite::extent(double frame, double sx, double sy, double angle) const {
    // -0.0 leaves every x as it is when added, so a frameless sprite's box stays the point (x, y).
    if (frames.empty()) return {-0.0, -0.0, -0.0, -0.0};
    const FrameRects& f = frames[static_cast<std::size_t>(wrap(frame))];
    double l = (f.box_left - origin_x) * sx, r = (f.box_right - origin_x) * sx;
    double t = (f.box_top - origin_y) * sy, b = (f.box_bottom - origin_y) * sy;
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    if (angle == 0.0) return {l, t, r, b};
    const double a = std::fmod(angle, 360.0);
    if (a == 0.0) return {l, t, r, b};
    // Counterclockwise on screen with y down: (dx, dy) -> (dx cos + dy sin, -dx sin + dy cos).
    const double rad = a * std::numbers::pi / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    double minx = 1e300, miny = 1e300, maxx = -1e300, maxy = -1e300;
    for (const double px : {l, r}) {
        for (const double py : {t, b}) {
            const double rx = px * c + py * s, ry = -px * s + py * c;
            minx = std::min(minx, rx);
            maxx = std::max(maxx, rx);
            miny = std::min(miny, ry);
            maxy = std::max(maxy, ry);
        }
    }
    return {minx, miny, maxx, maxy};
}

}  // namespace engine
