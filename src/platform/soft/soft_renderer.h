#pragma once
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/port_fit.h"
#include "engine/services.h"
#include "platform/picture_loader.h"
#include "platform/soft/image_decoder.h"
#include "platform/soft/pixels.h"
#include "platform/soft/row_cover.h"
#include "platform/soft/sprite_image.h"
#include "platform/soft/tiled_backdrop.h"

namespace engine {
class Atlas;
}

// Draws each frame straight onto the output (a window's pixels, a picture's, a canvas's), the view
// scaled to fill the port and the port stood whole on the output where fit_port() puts it, with
// black bars beside it, drawn every frame, when the output is not the port's shape: sprites, text and boxes are
// filtered onto it as they are drawn, the tiled backdrops are filtered once at the output's scale and then copied.
// There is no picture at the view's size and no scaling pass, and a window and a headless screenshot of the same frame
// are the same picture.
//
// A frame's draws are kept until its end and then made in order, leaving out whatever a later
// opaque backdrop row hides (a backdrop under the ground strip, a sprite behind it) and, among
// backdrops drawn one after another, the parts of a row that a nearer one covers: most of the
// output is then written once. Images are decoded ahead on helper threads from the first drawn
// frame on, where there are helpers, and each is made ready for drawing on its first use.
//
// It knows no backend: the output is a block of 32-bit pixels, and pictures come from a loader.
//
// The output is expected to keep the picture of the last frame drawn on it: a frame redraws
// only the output rows where its draws differ from that frame's (a menu's coin turning, a
// cat's idle), and says which rows those were, so that only they need showing. Whatever else
// writes on the output (an overlay) or replaces it makes the next frame draw every row.
class SoftRenderer : public engine::Renderer {
public:
    using Loader = PictureLoader;
    // Where the output's pixels hold red and blue: 0xAARRGGBB as an SDL surface does, or
    // 0xAABBGGRR, which little-endian memory holds as the bytes red, green, blue, alpha that a
    // canvas's ImageData takes, so that the frame goes to the canvas as it is drawn.
    enum class Order { argb, abgr };
    // `helpers` threads decode pictures ahead; with none, each is decoded when first drawn.
    SoftRenderer(const engine::Atlas& atlas, Loader loader, int helpers, Order order = Order::argb);
    SoftRenderer(const SoftRenderer&) = delete;
    SoftRenderer& operator=(const SoftRenderer&) = delete;

    // Where the frames from now on are drawn: `pitch` pixels from one row to the next. Null
    // draws nothing. The output is the display `ratio` times over (its device pixels, the
    // display's sides times the ratio, rounded): the port stands where fit_port() puts it on the
    // display, scaled by the ratio (scale_fit()).
    void set_output(std::uint32_t* px, int width, int height, int pitch, double ratio = 1) {
        output_ = px ? Output{px, width, height, pitch, ratio} : Output{};
    }

    void begin_frame(int view_w, int view_h, int port_w, int port_h) override;
    void draw_image(int image, int sx, int sy, int sw, int sh, double dx, double dy, double dw, double dh, double angle,
                    double cx, double cy, bool flip_x, bool flip_y, int bgr, double alpha) override;
    void tile_band(int image, int tile_w, int tile_h, int band_top, int density, double x, double y) override;
    void fill_rect(double x1, double y1, double x2, double y2, int bgr, double alpha) override;
    void end_frame() override;
    // The image is kept whole, straight, and made ready for drawing anew from it.
    void put_pixels(int image, int x, int y, int w, int h, const std::uint32_t* argb, int pitch) override;

    // Output rows [y0, y1).
    struct Rows {
        int y0, y1;
    };
    // The rows the last frame or overlay drew, top down: all of them, some, or none.
    const std::vector<Rows>& changed_rows() const { return changed_; }
    // The next frame draws every row: the output no longer holds the last frame (it was shown
    // anew, say, or written on by something else).
    void redraw_all() { shown_.valid = false; }

    // For a front end with no helpers, with `ms` to spare between frames: decodes one of the
    // images asked for ahead that is expected to take no longer, so that the frame that first
    // draws it only takes it. False when none is.
    bool decode_ahead(double ms);

    // A second pass after a frame, for what a front end puts over the game (a dialog): it draws
    // over the picture the frame left, clearing and hiding nothing, and draw_image,
    // fill_rect and clip_overlay take display pixels (output pixels at a ratio of 1). Each draw
    // is cut to the clip rectangle in force when it was made, the whole output until
    // clip_overlay narrows it.
    void begin_overlay();
    void clip_overlay(int x0, int y0, int x1, int y1);
    void end_overlay();

private:
    struct Image {
        std::unique_ptr<SpriteImage> sprite;
        std::unique_ptr<TiledBackdrop> backdrop;
        bool tried_sprite = false;
    };
    struct Layer {
        TiledBackdrop* backdrop;
        int x, y;  // the tile's corner on the output, within one period of it
        bool operator==(const Layer&) const = default;
    };
    // One draw of the frame: backdrops drawn one after another (layers [first, first + count)),
    // an image, or a box.
    struct Draw {
        enum Kind { backdrops, image, box } kind;
        explicit Draw(Kind k) : kind(k) {}
        int first = 0, count = 0;
        const SpriteImage* sprite = nullptr;
        Placement place;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, alpha = 0;
        std::uint32_t colour = 0;
    };
    Image* slot(int image);
    // The image as straight ARGB pixels, or false (and one line saying so).
    bool load(int image, std::vector<std::uint32_t>& argb, int& width, int& height) const;
    // An image as the renderer keeps it: a backdrop's premultiplied, a sprite's straight. On
    // the decoder's helpers, or here when none has it.
    void decode(int image, ImageDecoder::Picture& out) const;
    // decode() here and now, its time taken as the pace of decoding.
    void decode_timed(int image, ImageDecoder::Picture& out);
    // Takes the time since `began`, spent decoding a picture of so many pixels, into the pace.
    void note_pace(double pixels, std::chrono::steady_clock::time_point began);
    const SpriteImage* sprite(int image);
    TiledBackdrop* backdrop(int image, int tile_w, int tile_h, int band_top, int density);
    // The row of a layer's tile that lands on output row y.
    static int tile_row(const Layer& l, int y);
    // That row, with what shows of it made.
    const TiledBackdrop::Row* row_of(const Layer& l, int y) const;
    // Whether that row covers the output's row.
    bool opaque(const Layer& l, const TiledBackdrop::Row* r) const;
    // Makes the rest of the backdrop rows drawn in part, for a little while.
    void make_ahead();
    // Which rows each draw can leave out, making every backdrop row that will show.
    void plan();
    // Which output rows this frame must draw, from how its draws differ from the last frame's.
    void find_changes();
    bool same(const Draw& a, const std::vector<Layer>& la, const Draw& b, const std::vector<Layer>& lb) const;
    // The output rows a draw may touch, or all of them for backdrops.
    Rows rows_of(const Draw& d) const;
    void draw_layers(const Draw& d, const PixelTarget& out);
    // An image's draw, filtered afresh or blended from what the same draw filtered before.
    void draw_sprite(const Draw& d, const PixelTarget& out);
    // Lets go of the kept draws this frame did not make again.
    void forget_unused();
    // Lets go of the run-time images replaced in this frame, and of what was kept from them.
    void let_go_of_retired();
    void draw_box(const Draw& d, const PixelTarget& out) const;
    // Blacks out the output around the port, and says which output rows the frame changed.
    void frame_the_port();

    struct Output {
        std::uint32_t* px = nullptr;
        int w = 0, h = 0, pitch = 0;
        double ratio = 1;
        // The display's size: the output's over the ratio.
        int display_w() const { return ratio == 1 ? w : static_cast<int>(std::lround(w / ratio)); }
        int display_h() const { return ratio == 1 ? h : static_cast<int>(std::lround(h / ratio)); }
    };
    const engine::Atlas& atlas_;
    Loader loader_;
    Order order_;
    std::vector<Image> images_;
    // Run-time images replaced during this frame, kept until its end for the draws it already
    // made from them.
    std::vector<std::unique_ptr<SpriteImage>> retired_;
    Output output_;
    PixelTarget out_;
    // Where this frame's port stands on the output, and where the last frame's did.
    engine::PortFit fit_, shown_fit_;
    double kx_ = 1, ky_ = 1;
    std::vector<Draw> draws_;
    struct Clip {
        std::size_t from;  // the first overlay draw it cuts
        int x0, y0, x1, y1;
    };
    std::vector<Clip> clips_;
    std::vector<Layer> layers_;
    // Per layer and output row, what plan() found: the row (null where it is hidden or empty)
    // and whether it is opaque all across.
    struct Planned {
        const TiledBackdrop::Row* row = nullptr;
        bool opaque = false;
    };
    std::vector<Planned> planned_;
    // What the output holds: the last frame's draws, on which output, at which scale.
    struct Shown {
        bool valid = false;
        const void* pixels = nullptr;
        int w = 0, h = 0, pitch = 0;
        double kx = 0, ky = 0;
        unsigned backdrops_made = 0;
        std::vector<Draw> draws;
        std::vector<Layer> layers;
    } shown_;
    // Draws kept filtered, by image and placement (the tint and alpha aside, which only blending
    // uses). A draw is kept the second frame in a row it is made, and let go the first frame it
    // is not: a draw that moves every frame is never kept.
    struct KeptKey {
        const SpriteImage* sprite;
        Placement place;
        bool operator==(const KeptKey&) const = default;
    };
    struct KeptHash {
        std::size_t operator()(const KeptKey& k) const;
    };
    struct Kept {
        unsigned frame = 0;  // the last frame that made it
        bool filtered = false;
        FilteredDraw rows;
    };
    std::unordered_map<KeptKey, Kept, KeptHash> kept_;
    std::size_t kept_bytes_ = 0;
    unsigned frames_ = 0;          // frames drawn
    int kept_w_ = 0, kept_h_ = 0;  // the output's size the kept draws were filtered for
    unsigned backdrops_made_ = 0;  // backdrops made so far: a new one may take an old one's place
    std::vector<char> redraw_;     // per output row, whether this frame draws it
    std::vector<Rows> changed_;
    std::vector<int> hidden_until_;                // per output row, the last draw that covers it, else 0
    std::vector<int> opaque_at_;                   // per output row, the nearest opaque layer of a draw
    std::vector<RowCover> covers_;                 // per layer of a draw, what nearer layers cover
    std::vector<const TiledBackdrop::Row*> rows_;  // per layer of a draw, the row being drawn
    std::vector<std::uint32_t> line_;              // one output row being made
    std::vector<bool> tiled_;                      // per image, whether a backdrop shows it
    // Per image, its size in pixels as the sprites drawn from it give it (0 for the others),
    // which decoding takes time in proportion to.
    std::vector<double> sprite_pixels_;
    // The images made at run time, straight ARGB, by id.
    struct Made {
        std::vector<std::uint32_t> px;
        int w = 0, h = 0;
    };
    std::unordered_map<int, Made> made_;
    double ms_per_pixel_ = 0;                      // how fast decoding has gone here, 0 before any
    std::vector<int> ahead_order_;                 // which comes first when images are decoded ahead
    bool asked_ahead_ = false;                     // every image asked of the decoder
    std::chrono::steady_clock::time_point began_;  // when this frame's drawing began
    // Last, so that its helpers stop before anything they use goes.
    ImageDecoder decoder_;
};
