/*
 * Stands in for a real renderer in tests: draw calls become plain values in vectors, which a test
 * reads once the frame has been drawn. Images and rectangles go to separate lists, so call order
 * is kept within each list but not between the two. Image updates outlast the frame, since
 * begin_frame clears only the other two lists.
 */
#pragma once
#include <vector>

#include "engine/services.h"

// Remembers what one frame asked to be drawn, call by call; a new frame starts a new record.
struct RecordingRenderer : engine::Renderer {
    struct Image {
        int image, sx, sy, sw, sh;
        double dx, dy, dw, dh, angle, cx, cy;
        int bgr;
        double alpha;
    };
    struct Rect {
        double x1, y1, x2, y2;
        int bgr;
        double alpha;
    };
    std::vector<Image> images;
    std::vector<Rect> rects;

    void begin_frame(int, int, int, int) override {
        images.clear();
        rects.clear();
    }
    // The two unnamed flags are dropped, so a test can't tell calls apart by them.
    void draw_image(int image, int sx, int sy, int sw, int sh, double dx, double dy, double dw, double dh, double angle,
                    double cx, double cy, bool, bool, int bgr, double alpha) override {
        images.push_back({image, sx, sy, sw, sh, dx, dy, dw, dh, angle, cx, cy, bgr, alpha});
    }
    void tile_band(int, int, int, int, double, double) override {}
    void fill_rect(double x1, double y1, double x2, double y2, int bgr, double alpha) override {
        rects.push_back({x1, y1, x2, y2, bgr, alpha});
    }
    void end_frame() override {}
    // Only the size is kept; the pixels are never read.
    void update_image(int image, const std::uint32_t*, int width, int height) override {
        updates.push_back({image, width, height});
    }
    struct Update {
        int image, width, height;
    };
    std::vector<Update> updates;

    int count(int image) const {
        int n = 0;
        for (const Image& i : images) n += i.image == image;
        return n;
    }
};
