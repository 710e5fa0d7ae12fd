#include "platform/gl/quad_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace {
// Far beyond any image: a side of a tile that wraps round instead of fading.
constexpr float kUnbounded = 1e7f;

long long wrap(long long v, long long n) {
    const long long m = v % n;
    return m < 0 ? m + n : m;
}

// Where, from a to b, the cuts between pages fall: [a, b] cut at every page edge inside it.
template <class Edge>
std::vector<double> pieces(double a, double b, int first, int last, Edge start) {
    std::vector<double> at{a};
    for (int i = first + 1; i <= last; ++i) at.push_back(start(i));
    at.push_back(b);
    return at;
}
}  // namespace

void QuadList::clear() {
    vertices_.clear();
    runs_.clear();
}

void QuadList::set_scale(double kx, double ky, int port_w, int port_h) {
    kx_ = kx, ky_ = ky;
    port_w_ = port_w, port_h_ = port_h;
}

bool QuadList::operator==(const QuadList& o) const {
    if (vertices_.size() != o.vertices_.size() || runs_.size() != o.runs_.size()) return false;
    for (std::size_t i = 0; i < runs_.size(); ++i)
        if (runs_[i].image != o.runs_[i].image || runs_[i].page != o.runs_[i].page ||
            runs_[i].count != o.runs_[i].count)
            return false;
    return vertices_.empty() ||
           std::memcmp(vertices_.data(), o.vertices_.data(), vertices_.size() * sizeof(Vertex)) == 0;
}

void QuadList::quad(int image, int page, const Corner (&c)[4], const float rect[4], const std::uint8_t colour[4],
                    bool box) {
    for (const Corner& k : c) {
        Vertex v{};
        v.x = static_cast<float>(k.x), v.y = static_cast<float>(k.y);
        v.u = static_cast<float>(k.u), v.v = static_cast<float>(k.v);
        std::copy(rect, rect + 4, v.rect);
        std::copy(colour, colour + 4, v.colour);
        v.box = box ? 1.0f : 0.0f;
        vertices_.push_back(v);
    }
    const std::size_t n = quads() - 1;
    // A box samples nothing: it joins whichever page the run before it draws from.
    if (!runs_.empty()) {
        Run& last = runs_.back();
        if (image < 0 || (last.image == image && last.page == page)) {
            ++last.count;
            return;
        }
        if (last.image < 0) {
            last.image = image, last.page = page;
            ++last.count;
            return;
        }
    }
    runs_.push_back({image, page, n, 1});
}

void QuadList::image(const TexturePages& pages, int image, const Image& d) {
    if (d.sw <= 0 || d.sh <= 0 || d.dw <= 0 || d.dh <= 0 || d.colour[3] == 0) return;
    // The part of the source rectangle the image has; beyond it, nothing.
    const float rect[4] = {static_cast<float>(std::max(d.sx, 0)), static_cast<float>(std::max(d.sy, 0)),
                           static_cast<float>(std::min(d.sx + d.sw, pages.width())),
                           static_cast<float>(std::min(d.sy + d.sh, pages.height()))};
    if (rect[0] >= rect[2] || rect[1] >= rect[3]) return;
    // View pixels per image pixel, and the image point at the destination's left and top edges.
    const double ex = d.dw / d.sw, ey = d.dh / d.sh;
    const double u_left = d.flip_x ? d.sx + d.sw : d.sx, v_top = d.flip_y ? d.sy + d.sh : d.sy;
    const double su = d.flip_x ? -1 : 1, sv = d.flip_y ? -1 : 1;
    // From image points to the destination, relative to the centre of turning.
    auto local_x = [&](double u) { return (u - u_left) * su * ex - d.cx; };
    auto local_y = [&](double v) { return (v - v_top) * sv * ey - d.cy; };
    const double rad = d.angle * std::numbers::pi / 180.0;
    auto exact = [](double v) { return std::abs(v) < 1e-12 ? 0.0 : v; };
    const double c = exact(std::cos(rad)), s = exact(std::sin(rad));
    const double px = d.dx + d.cx, py = d.dy + d.cy;
    auto corner = [&](double u, double v) {
        const double lx = local_x(u), ly = local_y(v);
        return Corner{(px + lx * c + ly * s) * kx_, (py - lx * s + ly * c) * ky_, u, v};
    };
    // The quad reaches half an image pixel past the rectangle, where its edges fade out.
    const int c0 = pages.column_of(rect[0]), c1 = pages.column_of(rect[2] - 1);
    const int r0 = pages.row_of(rect[1]), r1 = pages.row_of(rect[3] - 1);
    const std::vector<double> us =
        pieces(rect[0] - 0.5, rect[2] + 0.5, c0, c1, [&](int i) { return pages.column_start(i); });
    const std::vector<double> vs =
        pieces(rect[1] - 0.5, rect[3] + 0.5, r0, r1, [&](int i) { return pages.row_start(i); });
    for (std::size_t j = 0; j + 1 < vs.size(); ++j)
        for (std::size_t i = 0; i + 1 < us.size(); ++i) {
            const Corner q[4] = {corner(us[i], vs[j]), corner(us[i + 1], vs[j]), corner(us[i + 1], vs[j + 1]),
                                 corner(us[i], vs[j + 1])};
            quad(image, pages.index(c0 + static_cast<int>(i), r0 + static_cast<int>(j)), q, rect, d.colour, false);
        }
}

void QuadList::tiles(const TexturePages& pages, int image, const Tiles& t) {
    if (t.tile_w <= 0 || t.tile_h <= 0 || pages.width() <= 0 || pages.height() <= 0) return;
    // The period a whole number of port pixels, as the software renderer makes it, so that copies
    // of the tile meet without a seam.
    const long long period_x = std::max(1LL, std::llround(t.tile_w * kx_));
    const long long period_y = std::max(1LL, std::llround(t.tile_h * ky_));
    const double kx = static_cast<double>(period_x) / t.image_w, ky = static_cast<double>(period_y) / t.image_h;
    // A tile as wide as its image wraps round across; a band as tall as its tile wraps round down.
    const bool wraps_x = pages.width() >= t.image_w, wraps_y = t.band_top == 0 && pages.height() >= t.image_h;
    const float rect[4] = {wraps_x ? -kUnbounded : 0.0f, wraps_y ? -kUnbounded : 0.0f,
                           wraps_x ? kUnbounded : static_cast<float>(pages.width()),
                           wraps_y ? kUnbounded : static_cast<float>(pages.height())};
    const std::vector<double> us = pieces(wraps_x ? 0 : -0.5, wraps_x ? t.image_w : pages.width() + 0.5, 0,
                                          pages.columns() - 1, [&](int i) { return pages.column_start(i); });
    const std::vector<double> vs = pieces(wraps_y ? 0 : -0.5, wraps_y ? t.image_h : pages.height() + 0.5, 0,
                                          pages.rows() - 1, [&](int i) { return pages.row_start(i); });
    static constexpr std::uint8_t kWhole[4] = {255, 255, 255, 255};
    const long long ox = wrap(t.corner_x, period_x), oy = wrap(t.corner_y, period_y);
    for (long long ty = oy > 0 ? oy - period_y : 0; ty < port_h_; ty += period_y) {
        // The band's rows: image row v of it is tile row v + band_top.
        const double top = static_cast<double>(ty) + t.band_top * ky;
        if (top + vs.back() * ky <= 0 || top + vs.front() * ky >= port_h_) continue;
        for (long long tx = ox > 0 ? ox - period_x : 0; tx < port_w_; tx += period_x)
            for (std::size_t j = 0; j + 1 < vs.size(); ++j)
                for (std::size_t i = 0; i + 1 < us.size(); ++i) {
                    const double x0 = static_cast<double>(tx) + us[i] * kx,
                                 x1 = static_cast<double>(tx) + us[i + 1] * kx;
                    const double y0 = top + vs[j] * ky, y1 = top + vs[j + 1] * ky;
                    if (x1 <= 0 || x0 >= port_w_ || y1 <= 0 || y0 >= port_h_) continue;
                    const Corner q[4] = {{x0, y0, us[i], vs[j]},
                                         {x1, y0, us[i + 1], vs[j]},
                                         {x1, y1, us[i + 1], vs[j + 1]},
                                         {x0, y1, us[i], vs[j + 1]}};
                    quad(image, pages.index(static_cast<int>(i), static_cast<int>(j)), q, rect, kWhole, false);
                }
    }
}

void QuadList::box(double x1, double y1, double x2, double y2, const std::uint8_t colour[4]) {
    if (colour[3] == 0) return;
    const double left = std::min(x1, x2) * kx_, right = std::max(x1, x2) * kx_;
    const double top = std::min(y1, y2) * ky_, bottom = std::max(y1, y2) * ky_;
    const double X0 = std::max(0.0, std::floor(left)), X1 = std::min<double>(port_w_, std::ceil(right));
    const double Y0 = std::max(0.0, std::floor(top)), Y1 = std::min<double>(port_h_, std::ceil(bottom));
    if (X0 >= X1 || Y0 >= Y1) return;
    const float rect[4] = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right),
                           static_cast<float>(bottom)};
    const Corner q[4] = {{X0, Y0, X0, Y0}, {X1, Y0, X1, Y0}, {X1, Y1, X1, Y1}, {X0, Y1, X0, Y1}};
    quad(-1, -1, q, rect, colour, true);
}
