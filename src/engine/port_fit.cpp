#include "engine/port_fit.h"

#include <algorithm>
#include <cmath>

namespace engine {

PortFit fit_port(int port_w, int port_h, int display_w, int display_h) {
    if (port_w <= 0 || port_h <= 0 || (port_w == display_w && port_h == display_h)) return {0, 0, display_w, display_h};
    // In whole numbers, so that the side that fills is exactly the display's and the other is
    // rounded to the nearest pixel.
    const long long pw = port_w, ph = port_h, dw = display_w, dh = display_h;
    PortFit f;
    if (dw * ph <= dh * pw) {
        f.w = display_w;
        f.h = static_cast<int>((2 * ph * dw + pw) / (2 * pw));
    } else {
        f.h = display_h;
        f.w = static_cast<int>((2 * pw * dh + ph) / (2 * ph));
    }
    f.x = (display_w - f.w) / 2;
    f.y = (display_h - f.h) / 2;
    return f;
}

PortFit scale_fit(const PortFit& fit, double ratio, int out_w, int out_h) {
    auto edge = [ratio](int v, int limit) { return std::clamp(static_cast<int>(std::lround(v * ratio)), 0, limit); };
    const int x0 = edge(fit.x, out_w), y0 = edge(fit.y, out_h);
    return {x0, y0, edge(fit.x + fit.w, out_w) - x0, edge(fit.y + fit.h, out_h) - y0};
}

}  // namespace engine
