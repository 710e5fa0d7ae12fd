#pragma once

namespace engine {

// Where the port's picture stands on a display, in display pixels.
struct PortFit {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PortFit&) const = default;
};

// The port shown whole on the display, scaled by one factor and centred, with bars on the two
// sides it leaves: the view is sized for the display only at a room start, and a display that
// changes shape before the next one must neither stretch the picture nor move a touch off what
// it lands on. A port the size of the display fills it; one of no size (none set yet) is taken
// as the display's.
PortFit fit_port(int port_w, int port_h, int display_w, int display_h);

// A placement on the display as it stands on an output `ratio` times as large (the drawing
// surface in device pixels, whose sides are the display's times the ratio, rounded): each edge is
// the display's placed edge times the ratio, rounded, so that a port filling the display fills
// the output and a touch read on the display lands on what is drawn there.
PortFit scale_fit(const PortFit& fit, double ratio, int out_w, int out_h);

}  // namespace engine
