#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text_line.h"

namespace engine {

class Atlas;
class GlyphPages;
struct Font;

// The backends a front end plugs into the engine. The game never sees these: it talks to the
// engine's own Audio, Ads, Dialogs and drawing calls, which log what a player perceives and
// forward here.

// Draws into a surface of the view's size; coordinates are view pixels.
//
// Images are the atlas's, by id: those of its files, which never change, and those the game
// makes while it runs (Atlas::add_image_made, such as a page of glyphs drawn for the names
// players type), whose pixels come through put_pixels and may change and grow. A backend keeps
// each image as it likes (a software renderer in memory, a GPU one as textures in pages of a size
// the GPU takes) and, for an image made at run time, takes the new pixels the next frame it draws.
class Renderer {
public:
    virtual ~Renderer() = default;
    // A frame of a view this size, drawn into a port this size, which the output shows whole
    // where fit_port() puts it: the output's own size or no port fills the output.
    virtual void begin_frame(int view_w, int view_h, int port_w, int port_h) = 0;
    // Source rectangle of an image (by the atlas's image id) into a destination rectangle,
    // turned by angle degrees counterclockwise about (cx, cy) inside the destination.
    virtual void draw_image(int image, int sx, int sy, int sw, int sh, double dx, double dy, double dw, double dh,
                            double angle, double cx, double cy, bool flip_x, bool flip_y, int bgr, double alpha) = 0;
    // Repeats a tile over the whole surface, one tile's top-left corner at (x, y); the image
    // holds only the rows [band_top, band_top + its height / density) of the tile, `density`
    // image pixels to a view pixel.
    virtual void tile_band(int image, int tile_w, int tile_h, int band_top, int density, double x, double y) = 0;
    virtual void fill_rect(double x1, double y1, double x2, double y2, int bgr, double alpha) = 0;
    virtual void end_frame() = 0;
    // New pixels for an image made at run time: `argb` holds w x h straight ARGB pixels, rows
    // `pitch` pixels apart, which replace the image's rectangle at (x, y). The image grows to
    // hold a rectangle that reaches beyond it (what it did not hold before is transparent) and
    // starts empty. A frame shows the pixels the image holds when it ends, so pixels are put
    // before the frame that draws them, and the draws of earlier frames are not redone.
    virtual void put_pixels(int image, int x, int y, int w, int h, const std::uint32_t* argb, int pitch) = 0;
};

// Lays out and rasterises the texts a font's baked sheet cannot draw (a name in any script) in
// that font's style: its face first, then whatever faces have the rest; right-to-left runs read
// right to left; emoji in their own colours. What it draws goes into the glyph pages, at their
// density (device pixels per font pixel); a cluster no face has is a box.
class TextShaper {
public:
    virtual ~TextShaper() = default;
    virtual TextLine shape(const Font& font, std::string_view text, GlyphPages& pages) = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(std::string_view sound, int priority, bool loop) = 0;
    virtual void stop(std::string_view sound) = 0;
    // The sound's own gain, 0..1, applied to every playing copy of it.
    virtual void set_gain(std::string_view sound, double gain) = 0;
};

class AdsBackend {
public:
    virtual ~AdsBackend() = default;
    virtual void init(std::string_view app_id) = 0;
    virtual void request(std::string_view unit, int size, double x, double y) = 0;
    virtual void move(double x, double y) = 0;
    virtual void remove() = 0;
};

class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    // `max_chars` caps the reply's length in characters as a player counts them (grapheme
    // clusters: a letter with its accents, a flag, an emoji family); 0 is no cap.
    virtual void text(int id, std::string_view prompt, std::string_view default_text, int max_chars) = 0;
    virtual void question(int id, std::string_view prompt) = 0;
};

// The world table's server over the network: each request is answered once, later and from any
// thread the backend likes, by what its front end hands the game between frames (WorldTable).
class WorldTableBackend {
public:
    virtual ~WorldTableBackend() = default;
    virtual void post(int id, std::string_view path, std::string_view body) = 0;
    virtual void get(int id, std::string_view path) = 0;
};

class BrowserBackend {
public:
    virtual ~BrowserBackend() = default;
    virtual void open(std::string_view url) = 0;
};

}  // namespace engine
