#pragma once
#include "engine/services.h"

// Hands every call to two renderers, so that one frame of the game is drawn by both: `b` may be
// left null for frames only `a` draws.
struct TwoRenderers : engine::Renderer {
    engine::Renderer *a = nullptr, *b = nullptr;
    void begin_frame(int w, int h, int pw, int ph) override {
        a->begin_frame(w, h, pw, ph), b ? b->begin_frame(w, h, pw, ph) : void();
    }
    void draw_image(int image, int sx, int sy, int sw, int sh, double dx, double dy, double dw, double dh, double angle,
                    double cx, double cy, bool flip_x, bool flip_y, int bgr, double alpha) override {
        for (engine::Renderer* r : {a, b})
            if (r) r->draw_image(image, sx, sy, sw, sh, dx, dy, dw, dh, angle, cx, cy, flip_x, flip_y, bgr, alpha);
    }
    void tile_band(int image, int tile_w, int tile_h, int band_top, double x, double y) override {
        for (engine::Renderer* r : {a, b})
            if (r) r->tile_band(image, tile_w, tile_h, band_top, x, y);
    }
    void fill_rect(double x1, double y1, double x2, double y2, int bgr, double alpha) override {
        for (engine::Renderer* r : {a, b})
            if (r) r->fill_rect(x1, y1, x2, y2, bgr, alpha);
    }
    void end_frame() override { a->end_frame(), b ? b->end_frame() : void(); }
    void update_image(int image, const std::uint32_t* argb, int w, int h) override {
        for (engine::Renderer* r : {a, b})
            if (r) r->update_image(image, argb, w, h);
    }
};
