#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/port_fit.h"
#include "engine/services.h"
#include "platform/picture_loader.h"
#include "platform/gl/picture_source.h"
#include "platform/gl/quad_list.h"
#include "platform/gl/texture_pages.h"

namespace engine {
class Atlas;
}

// The renderer's calls drawn by the GPU (OpenGL ES 3, which is WebGL2 on the page), as the
// software renderer draws them: images filtered bilinearly with pixel centres on pixel centres,
// transparent outside their rectangle so that their edges fade, tinted, and laid over what is
// there premultiplied; tiled backdrops whose period is a whole number of output pixels; boxes
// whose edges cover the pixels they cross in part. One shader draws every call of a frame, in
// runs from one texture page each (QuadList).
//
// Images are textures in pages of at most 2048 pixels (TexturePages), made the first frame that
// draws them. Their pixels come readied ahead from a PictureSource where there is one (the
// browser's decoders, on threads of their own); a frame that draws a picture still being
// readied waits for it a while, showing the frame before, and past that reads it itself; a
// picture no one readied is asked of the source then, and waited for likewise (without a source
// it is read here and now, through the loader). Images made at run time
// are kept in memory and their pages put up again when their pixels change.
//
// Putting pixels up takes the page's own thread time in proportion to their number, and a
// backdrop at a phone's density is tens of millions of them, of which a screen shows a part: a
// readied picture goes up in cells of 256 pixels a side, those a frame draws from when it first
// does, the rest between frames (decode_ahead), and the source lets the picture go once all of
// it is up.
//
// A lost context takes every GL object with it: lost() forgets them, and start() makes the
// shader anew once the context is back, the pictures readied again as the frames ask for them.
class GlRenderer : public engine::Renderer {
public:
    using Loader = PictureLoader;
    GlRenderer(const engine::Atlas& atlas, Loader loader, PictureSource* source);
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // With the context current: makes the shader and the buffers. False, with a line saying
    // why, when the context cannot have them.
    bool start();
    bool started() const { return program_ != 0; }
    // The context went, and every GL object with it.
    void lost();
    // The drawing buffer's size in device pixels, the display `ratio` times over, as the
    // software renderer's output is.
    void set_output(int width, int height, double ratio) { out_w_ = width, out_h_ = height, ratio_ = ratio; }

    void begin_frame(int view_w, int view_h, int port_w, int port_h) override;
    void draw_image(int image, int sx, int sy, int sw, int sh, double dx, double dy, double dw, double dh, double angle,
                    double cx, double cy, bool flip_x, bool flip_y, int bgr, double alpha) override;
    void tile_band(int image, int tile_w, int tile_h, int band_top, int density, double x, double y) override;
    void fill_rect(double x1, double y1, double x2, double y2, int bgr, double alpha) override;
    void end_frame() override;
    void put_pixels(int image, int x, int y, int w, int h, const std::uint32_t* argb, int pitch) override;

    // Whether the last frame was drawn: false while it waits for a picture being readied, the
    // frame before it still showing.
    bool shown() const { return shown_; }
    // A frame that waits: whether there is one, and an attempt to draw it now (true when it is).
    bool held() const { return held_; }
    bool finish_held();
    // With `ms` to spare between frames: puts up one picture readied ahead that is expected to
    // take no longer. False when none is.
    bool decode_ahead(double ms);
    // Whether every picture drawn before the context was lost is readied again, or a while has
    // gone by: until then a page draws in software.
    bool caught_up();

private:
    struct Texture {
        enum State { none, preparing, loaded } state = none;
        TexturePages pages;
        std::vector<unsigned> names;  // GL textures, one a page
        // Of a picture from the source: per page, which of its cells are up; and how many are not.
        std::vector<std::vector<char>> cells;
        int cells_left = 0;
        bool wraps = false;  // a backdrop: its outer margins wrap round
        double pixels = 0;   // what a sprite's image is expected to hold, for readying ahead
        bool drawn = false;  // drawn since the context was made
    };
    using Blit = std::function<void(int sx, int sy, int w, int h, int to_x, int to_y)>;
    struct Draw {
        enum Kind { image, tiles, box } kind;
        int id = -1;  // the image's
        QuadList::Image im{};
        QuadList::Tiles tl{};
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        std::uint8_t colour[4] = {0, 0, 0, 0};
    };
    Texture* texture(int image);
    // Readies ahead what the frames will draw: every backdrop and glyph sheet, then the sprites
    // in the manifest's order while those readied and not yet drawn are not too many.
    void prepare_ahead();
    // Makes the pages of an image w x h, empty.
    void make_pages(Texture& t, int w, int h);
    // Puts the image's rectangle [x0, x1) x [y0, y1), inside one page's own, into that page
    // through blit(), with the page's margins beside it.
    void fill(Texture& t, int page, int x0, int y0, int x1, int y1, const Blit& blit);
    // Takes a ready picture from the source: its pages are made, its cells go up as they are
    // wanted.
    void take_from_source(Texture& t, int w, int h);
    // Puts up the cells of a picture from the source that the image rectangle needs (a pixel
    // round it too, which filtering reads); `budget` pixels at most when it is not 0. Lets the
    // picture go once all of it is up. Returns the pixels put up.
    double put_up(int image, Texture& t, int page, double u0, double v0, double u1, double v1, double budget = 0);
    // Reads a picture here through the loader and puts all of it up.
    bool load_here(int image, Texture& t);
    void upload_pixels(Texture& t, const std::vector<std::uint32_t>& texels, int w, int h);
    void free_pages(Texture& t);
    // Puts up what the frame's quads draw from that is not up yet.
    void put_up_drawn();
    void note_pace(double pixels, std::chrono::steady_clock::time_point began);
    void draw_quads();
    // Draws the frame's draws, or, while a picture they need is being readied, not yet (false).
    bool present();

    const engine::Atlas& atlas_;
    Loader loader_;
    PictureSource* source_;
    std::vector<Texture> textures_;
    std::unordered_map<int, std::vector<std::uint32_t>> made_;  // straight ARGB of images made at run time
    std::unordered_map<int, std::pair<int, int>> made_size_;
    std::vector<int> dirty_made_;  // made images whose pixels changed

    unsigned program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
    int u_port_ = -1, u_origin_ = -1, u_size_ = -1, u_page_ = -1;
    std::size_t index_quads_ = 0;  // quads the index buffer holds

    int out_w_ = 0, out_h_ = 0;
    double ratio_ = 1;
    engine::PortFit fit_;
    double kx_ = 1, ky_ = 1;
    bool in_frame_ = false;
    std::vector<Draw> draws_;
    QuadList quads_, shown_quads_;
    engine::PortFit shown_fit_{-1, -1, -1, -1};
    int shown_w_ = -1, shown_h_ = -1;
    bool changed_ = true;  // textures or the context changed since the last frame drawn
    bool shown_ = false;
    bool held_ = false;
    bool asked_ahead_ = false;
    bool shown_once_ = false;
    std::size_t next_ahead_ = 0;      // the next sprite to ready ahead, in the manifest's order
    std::vector<int> sprites_ahead_;  // the images of sprites, in that order
    double preparing_pixels_ = 0;     // sprites' pixels readied ahead and not yet put up
    std::chrono::steady_clock::time_point waiting_since_;
    bool waiting_ = false;
    std::chrono::steady_clock::time_point lost_at_;
    double ms_per_pixel_ = 0;  // how fast pictures have gone up, 0 before any
};
