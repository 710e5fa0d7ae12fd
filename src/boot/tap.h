#pragma once

namespace engine {
class Input;
}

// Whether the touch point was let go this frame within reach of (x, y), both ways: how the grids
// of the wardrobe and the shop take a tap on one of their cells. A cell drawn at `scale` reaches
// as far as that scale takes it.
bool tapped_at(const engine::Input& in, double x, double y, double scale = 1);
