#pragma once

namespace engine {
class Game;
}

// The plain cat standing, in the worn hat, as the menu screens show it: the walking body's first
// frame with the overlays of the layering mode `activehat` (the bare head, the hat's overlay
// sprite `overlay`, or both). A mode other than the hat alone or the hat over the bare head shows
// the bare head.
void draw_dressed_cat(engine::Game& game, double x, double y, double scale, double overlay, double activehat);
