/*
 * Passes picture work to the page by image number: prepare() names the file, ready() is asked
 * until it gives a size, upload() names a rectangle and its destination, and release() ends it. No
 * pixels pass through this code.
 */
#include "platform/web/web_pictures.h"

#include <emscripten.h>

namespace {
EM_JS(void, page_picture_prepare, (int image, const char* path),
      { Module.wd.picturePrepare(image, UTF8ToString(path)); });
EM_JS(int, page_picture_width, (int image), { return Module.wd.pictureSize(image, 0); });
EM_JS(int, page_picture_height, (int image), { return Module.wd.pictureSize(image, 1); });
EM_JS(void, page_picture_upload, (int image, int x, int y, int w, int h, int to_x, int to_y),
      { Module.wd.pictureUpload(image, x, y, w, h, to_x, to_y); });
EM_JS(void, page_picture_release, (int image), { Module.wd.pictureRelease(image); });
}  // namespace

void WebPictures::prepare(int image, const std::string& path) { page_picture_prepare(image, path.c_str()); }

// A width of zero or less means not ready; height is then left untouched, so read the size only
// after true.
bool WebPictures::ready(int image, int& width, int& height) {
    width = page_picture_width(image);
    if (width <= 0) return false;
    height = page_picture_height(image);
    return true;
}

void WebPictures::upload(int image, int x, int y, int w, int h, int to_x, int to_y) {
    page_picture_upload(image, x, y, w, h, to_x, to_y);
}

void WebPictures::release(int image) { page_picture_release(image); }
