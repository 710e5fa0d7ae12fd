/*
 * Derives the logo's place from the view on each call, so the drawing and the lowest row given to
 * others rest on the same centre and scale.
 */
#include "screens/title.h"

#include "boot/fit.h"
#include "boot/room_state.h"

namespace {
constexpr double kLogoHalfWidth = 220, kLogoHalfHeight = 60, kMargin = 8;
}  // namespace

LogoPlace logo_place(const engine::View& v) {
    const double x = v.across(0.5);
    return {x, v.down(0.3), fit_scale(x - kLogoHalfWidth, x + kLogoHalfWidth, x, v.x + kMargin, v.x + v.w - kMargin)};
}

double logo_bottom(const engine::View& v) {
    const LogoPlace at = logo_place(v);
    // At scale 0.5 the row lies 30 pixels under the centre.
    return at.y + kLogoHalfHeight * at.scale;
}

void draw_title(const RoomState& c) {
    engine::Game& game = c.game();
    const LogoPlace at = logo_place(game.view());
    game.canvas().sprite(game.atlas().sprite("s_logo"), 0, at.x, at.y, at.scale, at.scale);
}
