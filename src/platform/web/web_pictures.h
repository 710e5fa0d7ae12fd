#pragma once
#include <string>

#include "platform/gl/picture_source.h"

// The browser's decoders ready the GPU renderer's pictures (page.js: createImageBitmap of the
// file, premultiplied there, as a texture takes it), on threads of the browser's own, so that
// the page's own thread neither decodes nor waits.
class WebPictures : public PictureSource {
public:
    void prepare(int image, const std::string& path) override;
    bool ready(int image, int& width, int& height) override;
    void upload(int image, int x, int y, int w, int h, int to_x, int to_y) override;
    void release(int image) override;
};
