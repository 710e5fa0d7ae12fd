#pragma once

namespace engine {
class Game;
}

// The ordinary view's height, the phone's: the screens are laid out for it.
inline constexpr double kPhoneViewHeight = 404;
// The shortest landscape view, the shortest phone's (844 x 390): it still shows the run from its
// sky to the ground under the cat's paws. A display shorter than that shows this view scaled down
// rather than a view cut short at the bottom.
inline constexpr double kShortestViewHeight = 390;

struct ViewSize {
    double x, y, w, h;
};

// The view for a display of w x h pixels: the base size is a ceiling, the display's aspect is
// kept, and the view's corner sits at a fixed room point. A landscape view is never shorter than
// kShortestViewHeight.
ViewSize view_for_display(int w, int h, bool large_screen);

// Sizes the view and port from the display, and the drawing surface with them.
void device_set_size(engine::Game& game);
