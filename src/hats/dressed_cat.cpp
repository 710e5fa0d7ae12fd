/*
 * Paints up to three sprites at the same point and scale, body first and hat last, so that each
 * lies over the one before.
 */
#include "hats/dressed_cat.h"

#include "engine/game.h"

namespace {
constexpr double kHatOnly = 1, kHatOverBareHead = 2;
}

void draw_dressed_cat(engine::Game& game, double x, double y, double scale, double overlay, double activehat) {
    const engine::Atlas& atlas = game.atlas();
    engine::Canvas& canvas = game.canvas();
    canvas.sprite(atlas.sprite("s_player_walk"), 0, x, y, scale, scale);
    // Hat 0's mode of 10 becomes 0 here: bare head, no overlay.
    const double mode = activehat == kHatOnly || activehat == kHatOverBareHead ? activehat : 0;
    if (mode != kHatOnly) canvas.sprite(atlas.sprite("s_player_nohat"), 0, x, y, scale, scale);
    if (mode != 0) canvas.sprite(atlas.sprite(static_cast<int>(overlay)), 0, x, y, scale, scale);
}
