/*
 * Turns drawing calls in room coordinates into renderer calls by subtracting the view's corner,
 * with source rectangles in image pixels and destinations in view pixels. Plain text walks the
 * string with a pen and draws each glyph as an outlined box, a sprite frame or a piece of the
 * font's sheet; a string the sheet cannot draw goes whole to the font's shaper instead. Outlined
 * and wrapped text are built from plain text calls.
 */
#include "engine/canvas.h"

#include <cmath>

#include "engine/atlas.h"
#include "engine/font.h"
#include "engine/run_time_text.h"
#include "engine/services.h"
#include "engine/sprite.h"

namespace engine {

// Only the view's size goes to the renderer, cut to whole pixels; its corner is applied in the
// separate draws.
void Canvas::begin_frame() {
    if (active()) renderer_->begin_frame(static_cast<int>(vw_), static_cast<int>(vh_), pw_, ph_);
}

// active() is asked afresh, so switching the canvas between begin_frame and here would leave the
// renderer with half the pair.
void Canvas::end_frame() {
    if (active()) renderer_->end_frame();
}

void Canvas::sprite(const Sprite* s, double frame, double x, double y, double sx, double sy, double angle, int bgr,
                    double alpha) {
    if (!active() || !s || s->image < 0 || alpha <= 0) return;
    const int f = s->wrap(frame);
    const double w = s->frame_width * std::abs(sx), h = s->frame_height * std::abs(sy);
    // The origin is the pivot; a negative scale mirrors the sprite about it.
    const double ox = (sx < 0 ? s->frame_width - s->origin_x : s->origin_x) * std::abs(sx);
    // With a frame height of 16, origin_y 4 and sy -2, oy is (16 - 4) * 2 = 24, so the sprite
    // spans y - 24 to y + 8; with sy 2 it spans y - 8 to y + 24.
    const double oy = (sy < 0 ? s->frame_height - s->origin_y : s->origin_y) * std::abs(sy);
    // The image holds density pixels per sprite pixel; the placement stays in sprite pixels.
    const int d = s->density;
    // Frames lie side by side in one strip: at density 2, frame 3 of a 16-pixel-wide sprite starts
    // at column 96 and is 32 wide.
    renderer_->draw_image(s->image, f * s->frame_width * d, 0, s->frame_width * d, s->frame_height * d, x - vx_ - ox,
                          y - vy_ - oy, w, h, angle, ox, oy, sx < 0, sy < 0, bgr, alpha);
}

void Canvas::background(const Background* b, double x, double y) {
    if (!active() || !b) return;
    renderer_->tile_band(b->image, b->tile_width, b->tile_height, b->band_top, b->density, x - vx_, y - vy_);
}

namespace {
// An outlined box's sides are a tenth of its height, never thinner than a pixel.
constexpr double kOutlineShare = 0.1;

// Four bands that never overlap, so a translucent box is evenly translucent.
void outline(Renderer& r, double x, double y, double w, double h, double scale, int bgr, double alpha) {
    // Rounding and the one-pixel floor come before the scale: height 24 gives 2.4, rounded to 2,
    // then 6 at scale 3.
    const double t = std::fmax(1.0, std::round(h * kOutlineShare)) * scale;
    const double x2 = x + w * scale, y2 = y + h * scale;
    r.fill_rect(x, y, x2, y + t, bgr, alpha);
    r.fill_rect(x, y2 - t, x2, y2, bgr, alpha);
    // The side bands stop short of the top and bottom ones, which own the corners.
    r.fill_rect(x, y + t, x + t, y2 - t, bgr, alpha);
    r.fill_rect(x2 - t, y + t, x2, y2 - t, bgr, alpha);
}
}  // namespace

void Canvas::text(const Font* f, double x, double y, std::string_view str, int bgr, double alpha, double scale) {
    if (!active() || !f || alpha <= 0) return;
    // Font::width makes the same test, so measuring and drawing take the same path.
    if (f->run_time && !f->baked(str)) return run_time_text(*f, x, y, str, bgr, alpha, scale);
    double pen = x - vx_;
    const double top = y - vy_;
    for (std::size_t i = 0; i < str.size();) {
        const Glyph& g = f->glyph(next_codepoint(str, i));
        if (g.outline) {
            outline(*renderer_, pen + g.xoff * scale, top + g.yoff * scale, g.w, g.h, scale, bgr, alpha);
        } else if (f->sprite) {
            // The source is cropped to the glyph's ink, which therefore starts right at the pen.
            const Sprite& s = *f->sprite;
            const int d = s.density;
            if (s.image >= 0 && g.w > 0)
                renderer_->draw_image(s.image, (g.frame * s.frame_width + g.sx) * d, 0, g.w * d, s.frame_height * d,
                                      pen, top, g.w * scale, s.frame_height * scale, 0, 0, 0, false, false, bgr, alpha);
        } else if (g.w > 0 && g.h > 0) {
            // The sheet's pixels, `density` to a view pixel.
            const double k = scale / f->density;
            // At density 2 and scale 1, k is 0.5, so 20 sheet pixels cover 10 view pixels.
            renderer_->draw_image(f->image, g.sx, g.sy, g.w, g.h, pen + g.xoff * k, top + g.yoff * k, g.w * k, g.h * k,
                                  0, 0, 0, false, false, bgr, alpha);
        }
        // Advances are already in view pixels, so k does not apply. A glyph with nothing to draw
        // still moves the pen.
        pen += g.advance * scale;
    }
}

void Canvas::run_time_text(const Font& f, double x, double y, std::string_view str, int bgr, double alpha,
                           double scale) {
    const TextLine& line = f.run_time->line(f, str);
    f.run_time->hand_over(*renderer_);
    const double left = x - vx_, top = y - vy_;
    const Glyph& box = f.missing();
    for (const PlacedGlyph& g : line.glyphs) {
        // A negative image marks a glyph without a picture; the font's missing box stands in at
        // its place on the line.
        if (g.image < 0) {
            outline(*renderer_, left + (g.x + box.xoff) * scale, top + box.yoff * scale, box.w, box.h, scale, bgr,
                    alpha);
            continue;
        }
        // Glyphs with colours of their own are drawn untinted, but still take the alpha.
        renderer_->draw_image(g.image, g.sx, g.sy, g.sw, g.sh, left + g.x * scale, top + g.y * scale, g.w * scale,
                              g.h * scale, 0, 0, 0, false, false, g.colour ? kWhite : bgr, alpha);
    }
}

void Canvas::text_outlined(const Font* f, double x, double y, std::string_view str, int bgr, int outline_bgr) {
    if (!active() || !f) return;
    constexpr double kAround[][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // The shifted copies go first so that the final text covers their middles.
    for (const auto& d : kAround) text(f, x + d[0], y + d[1], str, outline_bgr);
    text(f, x, y, str, bgr);
}

void Canvas::text_wrapped(const Font* f, double x, double y, std::string_view str, double width, double line_step,
                          int bgr) {
    if (!active() || !f) return;
    while (!str.empty()) {
        // The longest run of whole words that fits, or the first word alone.
        std::size_t end = str.find(' ');
        if (end == std::string_view::npos) end = str.size();
        // If five characters fit, "aa bb cc" grows from "aa" to "aa bb", stops at the third word,
        // and leaves "cc" for the next line.
        for (std::size_t next = end; next < str.size();) {
            std::size_t after = str.find(' ', next + 1);
            if (after == std::string_view::npos) after = str.size();
            if (f->width(str.substr(0, after)) > width) break;
            end = next = after;
        }
        text(f, x, y, str.substr(0, end), bgr);
        y += line_step;
        // Trimming the spaces after this also guarantees progress: a text opening with a space can
        // give an end of 0.
        str.remove_prefix(end);
        while (!str.empty() && str.front() == ' ') str.remove_prefix(1);
    }
}

void Canvas::rect(double x1, double y1, double x2, double y2, int bgr, double alpha) {
    if (!active()) return;
    renderer_->fill_rect(x1 - vx_, y1 - vy_, x2 - vx_, y2 - vy_, bgr, alpha);
}

}  // namespace engine
