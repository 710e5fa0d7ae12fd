/*
 * Turns the display's pixel size into a view of the same shape, then hands the view and the full
 * pixel size to the game.
 */
#include "boot/view_sizing.h"

#include <algorithm>
#include <cmath>

#include "engine/game.h"

namespace {
struct BaseView {
    double w, h, x, y;
};
constexpr BaseView kLarge{960, 540, 500, 300};
constexpr BaseView kOrdinary{720, kPhoneViewHeight, 500, 400};
}  // namespace

ViewSize view_for_display(int w, int h, bool large_screen) {
    const BaseView& base = large_screen ? kLarge : kOrdinary;
    // At least 1 each, so a display of zero size never divides by zero.
    const double W = std::max(w, 1), H = std::max(h, 1);
    // Multiply before dividing, so 720 x 960 / 800 is exactly 864 and not a hair below.
    double vw, vh;
    if (W < H) {
        vw = std::min(base.w, W);
        vh = vw * H / W;
    } else {
        // Only the height is bounded, the width follows: 640 x 320 gives 780 x 390.
        vh = std::min(base.h, std::max(H, kShortestViewHeight));
        vw = vh * W / H;
    }
    return {base.x, base.y, std::floor(vw), std::floor(vh)};
}

void device_set_size(engine::Game& game) {
    const engine::Display& d = game.display();
    const ViewSize v = view_for_display(d.width, d.height, d.large);
    game.set_view(v.x, v.y, v.w, v.h);
    game.set_port(d.width, d.height);
}
