#pragma once
#include <cstdint>
#include <vector>

#include "platform/gl/texture_pages.h"

// A frame's draws as quads for one shader, in the order they are drawn, each cut where the
// pages of its image meet and runs of quads from one page kept together, so that a frame is a
// few draw calls. Every point is in port pixels (the output's pixels the port covers); a quad
// carries the image point each corner samples (pixel centres at +0.5) and the rectangle of the
// image it may sample: outside it the image is transparent, and its edges fade over half a pixel
// of the image as bilinear filtering of a transparent surround fades them, which is how the
// software renderer draws. A box carries its own edges in port pixels instead, and covers
// the pixels on them in part.
class QuadList {
public:
    struct Vertex {
        float x, y;              // port pixels
        float u, v;              // image pixels (a box: port pixels)
        float rect[4];           // x0, y0, x1, y1 in the same pixels as u and v
        std::uint8_t colour[4];  // premultiplied red, green, blue, alpha: the tint and the alpha
        float box;               // 1 for a box, 0 for an image
    };
    // Quads [first, first + count) from one page of one image; an image of -1 samples none
    // (boxes alone).
    struct Run {
        int image, page;
        std::size_t first, count;
    };
    // An upright or turned draw of a rectangle of an image, as the Renderer takes it: view
    // pixels, `kx` and `ky` port pixels to one.
    struct Image {
        int sx, sy, sw, sh;
        double dx, dy, dw, dh, angle, cx, cy;
        bool flip_x, flip_y;
        std::uint8_t colour[4];
    };
    // A tiled band: the tile's size in view pixels and in image pixels (the density's), its
    // band's first row in image pixels, and the tile's corner on the port.
    struct Tiles {
        int tile_w, tile_h;            // view pixels
        int image_w, image_h;          // the tile in image pixels
        int band_top;                  // image pixels
        long long corner_x, corner_y;  // port pixels, rounded as the software renderer rounds them
    };

    void clear();
    void set_scale(double kx, double ky, int port_w, int port_h);
    void image(const TexturePages& pages, int image, const Image& d);
    void tiles(const TexturePages& pages, int image, const Tiles& t);
    // A box of view pixels, in one premultiplied colour.
    void box(double x1, double y1, double x2, double y2, const std::uint8_t colour[4]);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Run>& runs() const { return runs_; }
    std::size_t quads() const { return vertices_.size() / 4; }
    bool operator==(const QuadList& o) const;

private:
    struct Corner {
        double x, y, u, v;
    };
    void quad(int image, int page, const Corner (&c)[4], const float rect[4], const std::uint8_t colour[4], bool box);

    double kx_ = 1, ky_ = 1;
    int port_w_ = 0, port_h_ = 0;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};
