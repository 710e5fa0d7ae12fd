#include "engine/port_fit.h"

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

}  // namespace engine
