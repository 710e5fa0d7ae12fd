#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Renderer;

// Where run-time glyphs are kept: square pages of straight ARGB pixels, each an image of its
// own numbered after the atlas's, filled shelf by shelf and never emptied (a session draws few
// names). Glyphs are drawn `density` device pixels to a font pixel, so that they are as sharp as
// the output they land on.
class GlyphPages {
public:
    static constexpr int kSize = 1024;

    GlyphPages(int first_image, double density) : first_image_(first_image), density_(density) {}
    double density() const { return density_; }

    struct Spot {
        int image = -1, x = 0, y = 0;
    };
    // Room for a w x h picture, on a new page when the last is full; none for a picture larger
    // than a page.
    Spot place(int w, int h);
    // Writes a w x h picture at the spot.
    void write(const Spot& at, const std::uint32_t* argb, int w, int h);
    // Hands the renderer every page that changed since the last hand-over.
    void hand_over(Renderer& r);

private:
    struct Page {
        std::vector<std::uint32_t> px;
        int shelf_y = 0, shelf_h = 0, x = 0;
        bool changed = true;
    };
    int first_image_;
    double density_;
    std::vector<Page> pages_;
};

}  // namespace engine
