#pragma once
#include <string>
#include <vector>

#include "engine/box.h"

namespace engine {

// One frame's rectangles, in pixels of the frame (right and bottom exclusive).
struct FrameRects {
    int box_left = 0, box_top = 0, box_right = 0, box_bottom = 0;  // collision box
    int ink_left = 0, ink_top = 0, ink_right = 0, ink_bottom = 0;  // painted pixels
};

// A sprite sheet: frames side by side in one image, all with the same origin. Sizes, origin and
// rectangles are sprite pixels; the image holds `density` image pixels per sprite pixel, so art
// that is shown enlarged can carry more detail than the view has pixels.
struct Sprite {
    std::string name;
    int number = -1;   // the game's sprite number (fixed for the ones the save file stores)
    std::string file;  // image relative to the asset folder; empty for a mask
    int image = -1;    // the atlas's id of that image, -1 for a mask
    int frame_width = 0, frame_height = 0;
    int origin_x = 0, origin_y = 0;
    int density = 1;
    std::vector<FrameRects> frames;

    int frame_count() const { return static_cast<int>(frames.size()); }
    // A frame index beyond the last counts on from the first.
    int wrap(double frame) const;
    // The collision box of a frame for an instance at (x, y), scaled and turned by angle degrees
    // counterclockwise; a turned box becomes the axis-aligned box around it.
    Box box(double frame, double x, double y, double scale_x, double scale_y, double angle) const;
    // The same box around the origin: box() is this moved by (x, y), to the last bit.
    Box extent(double frame, double scale_x, double scale_y, double angle) const;
};

}  // namespace engine
