#pragma once
#include <string>

// Where a GPU renderer may have its pictures readied for it ahead of need, off the thread that
// draws: a browser decodes them on threads of its own. A picture that is not ready when a frame
// draws it is read by the renderer itself.
class PictureSource {
public:
    virtual ~PictureSource() = default;
    // Starts readying the picture of this file as image `image`.
    virtual void prepare(int image, const std::string& path) = 0;
    // Whether it is ready, and its size.
    virtual bool ready(int image, int& width, int& height) = 0;
    // Puts the ready picture's rectangle (x, y, w, h), premultiplied, into the bound 2D texture
    // with its corner at (to_x, to_y).
    virtual void upload(int image, int x, int y, int w, int h, int to_x, int to_y) = 0;
    // Lets the picture go: its pixels are on the GPU.
    virtual void release(int image) = 0;
};
