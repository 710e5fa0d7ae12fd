/*
 * Each frame with the runner within kFadeWithin takes 0.1 off alpha; the negative distance for no
 * runner is excluded.
 */
#include "world/oghost.h"

namespace {
constexpr double kFadeWithin = 100, kHoverAbove = 100;
}

void oghost::on_create() {
    frame_speed = 0.1;
    rise = 0;
    y -= kHoverAbove;
    sprite = sprite_named("s_ghost");
    place_gate();
    alpha = 0.9;
}

void oghost::behave() {
    const double d = runner_distance();
    if (d >= 0 && d < kFadeWithin && alpha > 0) alpha -= 0.1;
}
