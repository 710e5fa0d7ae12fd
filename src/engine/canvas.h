#pragma once
#include <string_view>

#include "engine/colour.h"

namespace engine {

class Renderer;
struct Sprite;
struct Background;
struct Font;

// Drawing in room coordinates through the current view. Without a renderer, or switched off,
// the frame is not shown: the engine then runs no draw handler, and a call made anyway returns
// at once.
class Canvas {
public:
    void attach(Renderer* r) { renderer_ = r; }
    bool active() const { return renderer_ && enabled_; }
    void set_enabled(bool on) { enabled_ = on; }
    void set_view(double x, double y, double w, double h) {
        vx_ = x;
        vy_ = y;
        vw_ = w;
        vh_ = h;
    }
    // The port the view fills; the renderer stands it whole on its output.
    void set_port(int w, int h) {
        pw_ = w;
        ph_ = h;
    }

    void begin_frame();
    void end_frame();

    // Colours are blue-green-red integers (engine/colour.h); white is untinted.
    void sprite(const Sprite* s, double frame, double x, double y, double scale_x = 1, double scale_y = 1,
                double angle = 0, int bgr = kWhite, double alpha = 1);
    // The image repeats over the whole view with one tile's top-left corner at (x, y).
    void background(const Background* b, double x, double y);
    // Text with its top-left corner at (x, y).
    void text(const Font* f, double x, double y, std::string_view text, int bgr = kWhite, double alpha = 1,
              double scale = 1);
    // Text with a one-pixel outline of another colour around it, so it reads on any ground.
    void text_outlined(const Font* f, double x, double y, std::string_view text, int bgr, int outline_bgr);
    // Text broken into lines at spaces so that none is wider than `width` (a word wider than
    // that stands alone on its line), each line `line_step` below the one before.
    void text_wrapped(const Font* f, double x, double y, std::string_view text, double width, double line_step,
                      int bgr = kWhite);
    void rect(double x1, double y1, double x2, double y2, int bgr, double alpha = 1);

private:
    // A text the font's sheet cannot draw, as the front end's shaper laid it out.
    void run_time_text(const Font& f, double x, double y, std::string_view text, int bgr, double alpha, double scale);

    Renderer* renderer_ = nullptr;
    bool enabled_ = true;
    double vx_ = 0, vy_ = 0, vw_ = 0, vh_ = 0;
    int pw_ = 0, ph_ = 0;
};

}  // namespace engine
