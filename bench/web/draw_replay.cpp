// Our renderer in the page's build, fed draw by draw by bench/web_draw.mjs from frames the game
// drew (bench/traffic.cpp), and putting the changed rows onto the canvas as the page does: the
// same work as the page's frame without the game's own step, to set against the canvas's own
// image drawing fed the same draws.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/atlas.h"
#include "platform/soft/webp_decoder.h"
#include "platform/soft/soft_renderer.h"
#include "platform/web/web_canvas.h"

namespace {
engine::Atlas atlas;
WebCanvas canvas;
std::unique_ptr<SoftRenderer> renderer;

// As the page reads its pictures: our own decoder.
bool load_picture(const std::string& path, std::vector<std::uint32_t>& argb, int& w, int& h) {
    std::string why;
    return load_webp(path, argb, w, h, why);
}
}  // namespace

extern "C" {
// A canvas of width x height and a renderer with nothing drawn yet; false without the assets.
EMSCRIPTEN_KEEPALIVE int replay_start(int width, int height) {
    std::string error;
    if (atlas.image_count() == 0 && !atlas.load_file("/assets", error)) {
        std::fprintf(stderr, "wd_draw_replay: %s\n", error.c_str());
        return 0;
    }
    canvas.resize(width, height);
    renderer = std::make_unique<SoftRenderer>(atlas, load_picture, 0, SoftRenderer::Order::abgr);
    renderer->set_output(canvas.pixels(), canvas.width(), canvas.height(), canvas.width());
    return 1;
}
// A recorded frame filled its output: no port is given.
EMSCRIPTEN_KEEPALIVE void replay_begin(int view_w, int view_h) { renderer->begin_frame(view_w, view_h, 0, 0); }
EMSCRIPTEN_KEEPALIVE void replay_image(int image, int sx, int sy, int sw, int sh, double dx, double dy, double dw,
                                       double dh, double angle, double cx, double cy, int flip_x, int flip_y, int bgr,
                                       double alpha) {
    renderer->draw_image(image, sx, sy, sw, sh, dx, dy, dw, dh, angle, cx, cy, flip_x != 0, flip_y != 0, bgr, alpha);
}
EMSCRIPTEN_KEEPALIVE void replay_tiles(int image, int tile_w, int tile_h, int band_top, double x, double y,
                                       int density) {
    renderer->tile_band(image, tile_w, tile_h, band_top, density, x, y);
}
EMSCRIPTEN_KEEPALIVE void replay_box(double x1, double y1, double x2, double y2, int bgr, double alpha) {
    renderer->fill_rect(x1, y1, x2, y2, bgr, alpha);
}
// Ends the frame and puts the rows it changed onto the canvas.
EMSCRIPTEN_KEEPALIVE void replay_end() {
    renderer->end_frame();
    for (const SoftRenderer::Rows& r : renderer->changed_rows()) canvas.present(r.y0, r.y1);
}
}

int main() { return 0; }
