#pragma once

namespace engine {
class Game;
}

// The ordinary view's height, the phone's: the screens are laid out for it.
inline constexpr double kPhoneViewHeight = 404;

struct ViewSize {
    double x, y, w, h;
};

// The view for a display of w x h pixels: the base size is a ceiling, the display's aspect is
// kept, and the view's corner sits at a fixed room point.
ViewSize view_for_display(int w, int h, bool large_screen);

// Sizes the view and port from the display, and the drawing surface with them.
void device_set_size(engine::Game& game);
