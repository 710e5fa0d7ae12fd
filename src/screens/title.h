#pragma once

class RoomState;
namespace engine {
struct View;
}

// Where the logo stands: its centre and scale. A view too narrow for it (a phone held upright)
// has it scaled about its centre until it fits between margins.
struct LogoPlace {
    double x, y, scale;
};
LogoPlace logo_place(const engine::View& v);
// The logo's lowest row, in room pixels.
double logo_bottom(const engine::View& v);

// The title's logo over the sky.
void draw_title(const RoomState& c);
