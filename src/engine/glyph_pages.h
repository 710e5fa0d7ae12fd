#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Atlas;
class Renderer;

// Where run-time glyphs are kept: square pages of straight ARGB pixels, each an image the atlas
// numbers as made at run time, filled shelf by shelf and never emptied (a session draws few
// names). Glyphs are drawn `density` device pixels to a font pixel, so that they are as sharp as
// the output they land on.
class GlyphPages {
public:
    static constexpr int kSize = 1024;

    GlyphPages(Atlas& atlas, double density) : atlas_(atlas), density_(density) {}
    double density() const { return density_; }

    struct Spot {
        int image = -1, x = 0, y = 0;
    };
    // Room for a w x h picture, on a new page when the last is full; none for a picture larger
    // than a page.
    Spot place(int w, int h);
    // Writes a w x h picture at the spot.
    void write(const Spot& at, const std::uint32_t* argb, int w, int h);
    // Hands the renderer what changed on each page since the last hand-over.
    void hand_over(Renderer& r);

private:
    struct Page {
        int image = -1;
        std::vector<std::uint32_t> px;
        int shelf_y = 0, shelf_h = 0, x = 0;
        // The rectangle written since the last hand-over; empty when x0 >= x1.
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    Page* page_of(int image);
    Atlas& atlas_;
    double density_;
    std::vector<Page> pages_;
};

}  // namespace engine
