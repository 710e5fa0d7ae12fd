#include "platform/gl/gl_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>

#include "engine/atlas.h"
#include "platform/soft/pixels.h"

namespace {
// How long a frame that draws a picture still being readied waits for it, the frame before it
// showing, before it reads the picture itself.
constexpr std::chrono::milliseconds kWait{1000};
// The side of a cell a picture from the source goes up in.
constexpr int kCell = 256;
// Idle time in which a cell always goes up.
constexpr double kCellMs = 3;
// How long a page waits, after a lost context came back, for the pictures to be readied again
// before it draws on the GPU anyway.
constexpr std::chrono::milliseconds kCatchUp{3000};
// Sprites readied ahead and not drawn yet hold up to this many pixels (64 MB).
constexpr double kAheadPixels = 16.0 * 1024 * 1024;
// Pixels that go up between frames before the pace is known.
constexpr double kFirstAhead = 64.0 * 1024;

// The same sums as the software renderer's, in floating point: a premultiplied texel times the
// tint and alpha, over what is there (the blending: one, one minus the source's alpha).
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 u_port;
in vec2 a_pos;
in vec2 a_uv;
in vec4 a_rect;
in vec4 a_colour;
in float a_box;
out vec2 v_uv;
flat out vec4 v_rect;
flat out vec4 v_colour;
flat out float v_box;
void main() {
    v_uv = a_uv;
    v_rect = a_rect;
    v_colour = a_colour;
    v_box = a_box;
    gl_Position = vec4(a_pos.x / u_port.x * 2.0 - 1.0, 1.0 - a_pos.y / u_port.y * 2.0, 0.0, 1.0);
}
)";

// An image: sampled where the point is, held inside its rectangle, and faded over the half pixel
// past each edge as bilinear filtering with nothing outside fades it. A box: each pixel covered
// as far as the box reaches over it.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D u_page;
uniform vec2 u_origin;
uniform vec2 u_size;
in vec2 v_uv;
flat in vec4 v_rect;
flat in vec4 v_colour;
flat in float v_box;
out vec4 o_colour;
void main() {
    if (v_box > 0.5) {
        vec2 p = floor(v_uv);
        vec2 cover = clamp(min(p + 1.0, v_rect.zw) - max(p, v_rect.xy), 0.0, 1.0);
        o_colour = v_colour * (cover.x * cover.y);
        return;
    }
    vec2 fade = clamp(min(v_uv - v_rect.xy, v_rect.zw - v_uv) + 0.5, 0.0, 1.0);
    vec2 at = clamp(v_uv, v_rect.xy + 0.5, v_rect.zw - 0.5);
    o_colour = texture(u_page, (at - u_origin) / u_size) * v_colour * (fade.x * fade.y);
}
)";

GLuint compile(GLenum kind, const char* text) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        std::fprintf(stderr, "whisker-dash: the GPU cannot build the drawing shader: %s\n", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

std::uint8_t byte_of(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); }

// A blue-green-red tint and an alpha, premultiplied, as the software renderer takes them: each
// of red, green and blue times the alpha (a byte) over 255.
void tint(int bgr, double alpha, std::uint8_t out[4]) {
    const unsigned a = byte_of(alpha);
    out[0] = static_cast<std::uint8_t>((bgr & 255) * a / 255);
    out[1] = static_cast<std::uint8_t>(((bgr >> 8) & 255) * a / 255);
    out[2] = static_cast<std::uint8_t>(((bgr >> 16) & 255) * a / 255);
    out[3] = static_cast<std::uint8_t>(a);
}

// Straight ARGB to the premultiplied red, green, blue, alpha bytes a texture takes.
void to_texels(std::vector<std::uint32_t>& px) {
    for (std::uint32_t& p : px) {
        const std::uint32_t q = pixels::premultiply(p);
        p = (q & 0xFF00FF00u) | (q >> 16 & 0xFFu) | (q & 0xFFu) << 16;
    }
}
}  // namespace

GlRenderer::GlRenderer(const engine::Atlas& atlas, Loader loader, PictureSource* source)
    : atlas_(atlas),
      loader_(std::move(loader)),
      source_(source),
      textures_(static_cast<std::size_t>(atlas.image_count())) {
    for (const auto& [number, b] : atlas.backgrounds())
        if (Texture* t = texture(b.image)) t->wraps = true;
    for (const engine::Sprite& s : atlas.sprite_list()) {
        Texture* t = texture(s.image);
        if (!t || t->pixels > 0) continue;
        t->pixels = static_cast<double>(s.frame_count()) * s.frame_width * s.frame_height * s.density * s.density;
        sprites_ahead_.push_back(s.image);
    }
}

GlRenderer::~GlRenderer() {
    if (!started()) return;
    for (Texture& t : textures_) free_pages(t);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
}

GlRenderer::Texture* GlRenderer::texture(int image) {
    if (image < 0) return nullptr;
    if (static_cast<std::size_t>(image) >= textures_.size()) {
        // Only an image made at run time comes after the atlas's own.
        if (!atlas_.made(image)) return nullptr;
        textures_.resize(static_cast<std::size_t>(image) + 1);
    }
    return &textures_[static_cast<std::size_t>(image)];
}

bool GlRenderer::start() {
    const GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader), fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) return false;
    const GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    const char* names[] = {"a_pos", "a_uv", "a_rect", "a_colour", "a_box"};
    for (GLuint i = 0; i < 5; ++i) glBindAttribLocation(p, i, names[i]);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::fprintf(stderr, "whisker-dash: the GPU cannot link the drawing shader\n");
        glDeleteProgram(p);
        return false;
    }
    program_ = p;
    u_port_ = glGetUniformLocation(p, "u_port");
    u_origin_ = glGetUniformLocation(p, "u_origin");
    u_size_ = glGetUniformLocation(p, "u_size");
    u_page_ = glGetUniformLocation(p, "u_page");
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    using V = QuadList::Vertex;
    const GLsizei stride = sizeof(V);
    auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(V, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(V, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(V, rect)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(V, colour)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(V, box)));
    glBindVertexArray(0);
    index_quads_ = 0;
    changed_ = true;
    // What was drawn before the context went is readied again now, as it will be drawn again.
    for (std::size_t i = 0; i < textures_.size(); ++i) {
        Texture& t = textures_[i];
        if (!t.drawn || atlas_.made(static_cast<int>(i))) continue;
        if (source_ && t.state == Texture::none) {
            source_->prepare(static_cast<int>(i), atlas_.folder() + "/" + atlas_.image_file(static_cast<int>(i)));
            t.state = Texture::preparing;
        }
    }
    return true;
}

void GlRenderer::lost() {
    program_ = vao_ = vbo_ = ibo_ = 0;
    index_quads_ = 0;
    for (Texture& t : textures_) {
        t.names.clear();
        t.cells.clear();
        t.cells_left = 0;
        if (t.state == Texture::loaded) t.state = Texture::none;
    }
    for (const auto& [image, px] : made_) dirty_made_.push_back(image);
    in_frame_ = false;
    shown_ = false;
    changed_ = true;
    lost_at_ = std::chrono::steady_clock::now();
}

bool GlRenderer::caught_up() {
    if (!started()) return false;
    if (std::chrono::steady_clock::now() - lost_at_ > kCatchUp) return true;
    for (std::size_t i = 0; i < textures_.size(); ++i) {
        Texture& t = textures_[i];
        int w = 0, h = 0;
        if (t.drawn && t.state == Texture::preparing && !source_->ready(static_cast<int>(i), w, h)) return false;
    }
    return true;
}

void GlRenderer::prepare_ahead() {
    if (!source_) return;
    auto prepare = [&](int image) {
        Texture* t = texture(image);
        if (!t || t->state != Texture::none || atlas_.made(image)) return false;
        source_->prepare(image, atlas_.folder() + "/" + atlas_.image_file(image));
        t->state = Texture::preparing;
        return true;
    };
    if (!asked_ahead_) {
        // The backdrops and the glyph sheets first: nearly every screen draws them, and they are
        // the largest.
        asked_ahead_ = true;
        for (const auto& [number, b] : atlas_.backgrounds()) prepare(b.image);
        for (const engine::Font& f : atlas_.font_list())
            if (!f.sprite) prepare(f.image);
    }
    // The sprites once a frame of pictures is on show, so as not to hold up those it draws.
    while (shown_once_ && next_ahead_ < sprites_ahead_.size() && preparing_pixels_ < kAheadPixels) {
        const int image = sprites_ahead_[next_ahead_++];
        if (prepare(image)) preparing_pixels_ += texture(image)->pixels;
    }
}

void GlRenderer::begin_frame(int view_w, int view_h, int port_w, int port_h) {
    // A frame that waited for its pictures gives way to this one.
    draws_.clear();
    held_ = false;
    in_frame_ = started() && out_w_ > 0 && out_h_ > 0;
    if (!in_frame_) return;
    prepare_ahead();
    const int dw = ratio_ == 1 ? out_w_ : static_cast<int>(std::lround(out_w_ / ratio_));
    const int dh = ratio_ == 1 ? out_h_ : static_cast<int>(std::lround(out_h_ / ratio_));
    fit_ = engine::scale_fit(engine::fit_port(port_w, port_h, dw, dh), ratio_, out_w_, out_h_);
    kx_ = static_cast<double>(fit_.w) / std::max(view_w, 1);
    ky_ = static_cast<double>(fit_.h) / std::max(view_h, 1);
}

void GlRenderer::draw_image(int image, int sx, int sy, int sw, int sh, double dx, double dy, double dw, double dh,
                            double angle, double cx, double cy, bool flip_x, bool flip_y, int bgr, double alpha) {
    if (!in_frame_ || !texture(image)) return;
    Draw d{Draw::image};
    d.id = image;
    d.im = {sx, sy, sw, sh, dx, dy, dw, dh, angle, cx, cy, flip_x, flip_y, {}};
    tint(bgr, alpha, d.im.colour);
    draws_.push_back(d);
}

void GlRenderer::tile_band(int image, int tile_w, int tile_h, int band_top, int density, double x, double y) {
    if (!in_frame_ || !texture(image) || tile_w <= 0 || tile_h <= 0) return;
    Draw d{Draw::tiles};
    d.id = image;
    d.tl = {tile_w,
            tile_h,
            tile_w * density,
            tile_h * density,
            band_top * density,
            std::llround(x * kx_),
            std::llround(y * ky_)};
    draws_.push_back(d);
}

void GlRenderer::fill_rect(double x1, double y1, double x2, double y2, int bgr, double alpha) {
    if (!in_frame_) return;
    Draw d{Draw::box};
    d.x1 = x1, d.y1 = y1, d.x2 = x2, d.y2 = y2;
    tint(bgr, alpha, d.colour);
    draws_.push_back(d);
}

void GlRenderer::put_pixels(int image, int x, int y, int w, int h, const std::uint32_t* argb, int pitch) {
    if (!texture(image) || x < 0 || y < 0 || w <= 0 || h <= 0 || !argb) return;
    std::vector<std::uint32_t>& px = made_[image];
    auto& [mw, mh] = made_size_[image];
    if (x + w > mw || y + h > mh) {
        const int nw = std::max(mw, x + w), nh = std::max(mh, y + h);
        std::vector<std::uint32_t> grown(static_cast<std::size_t>(nw) * static_cast<std::size_t>(nh), 0u);
        for (int r = 0; r < mh; ++r)
            std::copy_n(px.begin() + static_cast<std::ptrdiff_t>(r) * mw, mw,
                        grown.begin() + static_cast<std::ptrdiff_t>(r) * nw);
        px.swap(grown);
        mw = nw, mh = nh;
    }
    for (int r = 0; r < h; ++r)
        std::copy_n(argb + static_cast<std::ptrdiff_t>(r) * pitch, w,
                    px.begin() + static_cast<std::ptrdiff_t>(y + r) * mw + x);
    dirty_made_.push_back(image);
}

void GlRenderer::free_pages(Texture& t) {
    if (!t.names.empty() && started()) glDeleteTextures(static_cast<GLsizei>(t.names.size()), t.names.data());
    t.names.clear();
}

void GlRenderer::make_pages(Texture& t, int w, int h) {
    free_pages(t);
    t.pages = TexturePages(w, h);
    t.names.resize(static_cast<std::size_t>(t.pages.count()));
    glGenTextures(static_cast<GLsizei>(t.names.size()), t.names.data());
    for (int row = 0; row < t.pages.rows(); ++row)
        for (int col = 0; col < t.pages.columns(); ++col) {
            const TexturePages::Page p = t.pages.page(col, row);
            glBindTexture(GL_TEXTURE_2D, t.names[static_cast<std::size_t>(t.pages.index(col, row))]);
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, p.width(), p.height());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
    t.cells.clear();
    t.cells_left = 0;
}

void GlRenderer::fill(Texture& t, int page, int x0, int y0, int x1, int y1, const Blit& blit) {
    const TexturePages::Page p = t.pages.page(page % t.pages.columns(), page / t.pages.columns());
    const int w = t.pages.width(), h = t.pages.height();
    constexpr int m = TexturePages::kMargin;
    // Past the image's edge a page's margin holds the other edge where the image wraps round (a
    // backdrop), and the edge itself otherwise, which is never sampled.
    auto outside = [&](int v, int size) {
        return v < 0 ? (t.wraps ? size - 1 : 0) : v >= size ? (t.wraps ? 0 : size - 1) : v;
    };
    struct Span {
        int from, n, to;  // image pixels [from, from + n) into page pixels from `to`
    };
    std::vector<Span> xs{{x0, x1 - x0, m + x0 - p.x0}}, ys{{y0, y1 - y0, m + y0 - p.y0}};
    if (x0 == p.x0) xs.push_back({outside(p.x0 - 1, w), 1, 0});
    if (x1 == p.x1) xs.push_back({outside(p.x1, w), 1, m + p.x1 - p.x0});
    if (y0 == p.y0) ys.push_back({outside(p.y0 - 1, h), 1, 0});
    if (y1 == p.y1) ys.push_back({outside(p.y1, h), 1, m + p.y1 - p.y0});
    glBindTexture(GL_TEXTURE_2D, t.names[static_cast<std::size_t>(page)]);
    for (const Span& y : ys)
        for (const Span& x : xs) blit(x.from, y.from, x.n, y.n, x.to, y.to);
}

void GlRenderer::upload_pixels(Texture& t, const std::vector<std::uint32_t>& texels, int w, int h) {
    make_pages(t, w, h);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, w);
    const Blit blit = [&](int sx, int sy, int bw, int bh, int tx, int ty) {
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, sx);
        glPixelStorei(GL_UNPACK_SKIP_ROWS, sy);
        glTexSubImage2D(GL_TEXTURE_2D, 0, tx, ty, bw, bh, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    };
    for (int i = 0; i < t.pages.count(); ++i) {
        const TexturePages::Page p = t.pages.page(i % t.pages.columns(), i / t.pages.columns());
        fill(t, i, p.x0, p.y0, p.x1, p.y1, blit);
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    t.state = Texture::loaded;
    changed_ = true;
}

void GlRenderer::take_from_source(Texture& t, int w, int h) {
    make_pages(t, w, h);
    for (int i = 0; i < t.pages.count(); ++i) {
        const TexturePages::Page p = t.pages.page(i % t.pages.columns(), i / t.pages.columns());
        const int n = ((p.x1 - p.x0 + kCell - 1) / kCell) * ((p.y1 - p.y0 + kCell - 1) / kCell);
        t.cells.emplace_back(static_cast<std::size_t>(n), 0);
        t.cells_left += n;
    }
    t.state = Texture::loaded;
    if (t.pixels > 0 && !t.wraps) preparing_pixels_ = std::max(0.0, preparing_pixels_ - t.pixels);
}

double GlRenderer::put_up(int image, Texture& t, int page, double u0, double v0, double u1, double v1, double budget) {
    if (t.cells_left <= 0) return 0;
    const TexturePages::Page p = t.pages.page(page % t.pages.columns(), page / t.pages.columns());
    const int across = (p.x1 - p.x0 + kCell - 1) / kCell;
    std::vector<char>& up = t.cells[static_cast<std::size_t>(page)];
    const int rows = static_cast<int>(up.size()) / across;
    auto cell_of = [](double v, int start) { return static_cast<int>(std::floor((v - start) / kCell)); };
    const int c0 = std::max(0, cell_of(u0 - 1, p.x0)), c1 = std::min(across - 1, cell_of(u1 + 1, p.x0));
    const int r0 = std::max(0, cell_of(v0 - 1, p.y0)), r1 = std::min(rows - 1, cell_of(v1 + 1, p.y0));
    const auto began = std::chrono::steady_clock::now();
    double done = 0;
    const Blit blit = [&](int sx, int sy, int bw, int bh, int tx, int ty) {
        source_->upload(image, sx, sy, bw, bh, tx, ty);
    };
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            char& is_up = up[static_cast<std::size_t>(r * across + c)];
            if (is_up) continue;
            if (budget > 0 && done > 0 && done + kCell * kCell > budget) break;
            const int x0 = p.x0 + c * kCell, y0 = p.y0 + r * kCell;
            const int x1 = std::min(p.x1, x0 + kCell), y1 = std::min(p.y1, y0 + kCell);
            fill(t, page, x0, y0, x1, y1, blit);
            is_up = 1;
            --t.cells_left;
            done += static_cast<double>(x1 - x0) * (y1 - y0);
        }
    if (done > 0) {
        note_pace(done, began);
        changed_ = true;
    }
    if (t.cells_left == 0) {
        source_->release(image);
        t.cells.clear();
    }
    return done;
}

bool GlRenderer::load_here(int image, Texture& t) {
    std::vector<std::uint32_t> px;
    int w = 0, h = 0;
    if (!loader_(atlas_.folder() + "/" + atlas_.image_file(image), px, w, h) || w <= 0 || h <= 0) return false;
    if (t.state == Texture::preparing) {
        // Read here, it is not wanted from the source any more.
        source_->release(image);
        if (t.pixels > 0) preparing_pixels_ = std::max(0.0, preparing_pixels_ - t.pixels);
    }
    to_texels(px);
    upload_pixels(t, px, w, h);
    return true;
}

void GlRenderer::note_pace(double pixels, std::chrono::steady_clock::time_point began) {
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    if (pixels <= 0) return;
    ms_per_pixel_ = ms_per_pixel_ > 0 ? 0.75 * ms_per_pixel_ + 0.25 * ms / pixels : ms / pixels;
}

bool GlRenderer::decode_ahead(double ms) {
    if (!started() || !source_) return false;
    // Until a cell has gone up there is no telling how long one takes; the expected time is
    // doubled, as the same number of pixels differs by that much.
    // A cell goes up in any moment of a few milliseconds: a slow phone has few longer ones.
    const double budget =
        std::max(ms_per_pixel_ > 0 ? ms / (2 * ms_per_pixel_) : kFirstAhead, ms >= kCellMs ? kCell * kCell : 0.0);
    if (budget < kCell * kCell) return false;
    // What frames draw goes up first, then what was readied ahead.
    for (const bool drawn : {true, false})
        for (std::size_t i = 0; i < textures_.size(); ++i) {
            Texture& t = textures_[i];
            if (t.drawn != drawn) continue;
            const int image = static_cast<int>(i);
            int w = 0, h = 0;
            if (t.state == Texture::preparing && source_->ready(image, w, h)) take_from_source(t, w, h);
            if (t.cells_left <= 0) continue;
            double done = 0;
            for (int page = 0; page < t.pages.count() && t.cells_left > 0 && done < budget; ++page) {
                const TexturePages::Page p = t.pages.page(page % t.pages.columns(), page / t.pages.columns());
                done += put_up(image, t, page, p.x0, p.y0, p.x1 - 1, p.y1 - 1, budget - done);
            }
            if (done > 0) return true;
        }
    return false;
}

void GlRenderer::put_up_drawn() {
    const std::vector<QuadList::Vertex>& v = quads_.vertices();
    for (const QuadList::Run& r : quads_.runs()) {
        if (r.image < 0) continue;
        Texture& t = textures_[static_cast<std::size_t>(r.image)];
        if (t.cells_left <= 0) continue;
        for (std::size_t q = r.first; q < r.first + r.count; ++q) {
            const QuadList::Vertex* k = &v[q * 4];
            if (k[0].box > 0) continue;
            double u0 = std::min({k[0].u, k[1].u, k[2].u, k[3].u}), u1 = std::max({k[0].u, k[1].u, k[2].u, k[3].u});
            double v0 = std::min({k[0].v, k[1].v, k[2].v, k[3].v}), v1 = std::max({k[0].v, k[1].v, k[2].v, k[3].v});
            // An upright quad (a tile, most sprites) needs only the part of it on the port.
            if (k[0].y == k[1].y && k[1].x == k[2].x && k[0].x != k[1].x && k[1].y != k[2].y) {
                auto part = [](double lo, double hi, double a, double b, double limit, double& out0, double& out1) {
                    const double from = std::max(0.0, std::min(lo, hi)), to = std::min(limit, std::max(lo, hi));
                    if (from >= to) return false;
                    const double f0 = (from - lo) / (hi - lo), f1 = (to - lo) / (hi - lo);
                    out0 = std::min(a + (b - a) * f0, a + (b - a) * f1);
                    out1 = std::max(a + (b - a) * f0, a + (b - a) * f1);
                    return true;
                };
                if (!part(k[0].x, k[1].x, k[0].u, k[1].u, fit_.w, u0, u1) ||
                    !part(k[1].y, k[2].y, k[1].v, k[2].v, fit_.h, v0, v1))
                    continue;
            }
            put_up(r.image, t, r.page, u0, v0, u1, v1);
        }
    }
}

void GlRenderer::end_frame() {
    if (!in_frame_) return;
    in_frame_ = false;
    held_ = !present();
    shown_ = !held_;
    // Drawn pictures on show: the sprites may be readied ahead from now on.
    shown_once_ = shown_once_ || (shown_ && !shown_quads_.runs().empty());
}

bool GlRenderer::finish_held() {
    if (!held_ || !started()) return false;
    held_ = !present();
    shown_ = !held_;
    shown_once_ = shown_once_ || (shown_ && !shown_quads_.runs().empty());
    return shown_;
}

bool GlRenderer::present() {
    for (const int image : dirty_made_) {
        Texture* t = texture(image);
        const auto it = made_.find(image);
        if (!t || it == made_.end()) continue;
        std::vector<std::uint32_t> px = it->second;
        to_texels(px);
        upload_pixels(*t, px, made_size_[image].first, made_size_[image].second);
        t->drawn = true;
    }
    dirty_made_.clear();
    // Every picture the frame draws on the GPU, or the frame waits for those being readied.
    bool waits = false;
    for (const Draw& d : draws_) {
        if (d.kind == Draw::box) continue;
        Texture& t = *texture(d.id);
        t.drawn = true;
        if (t.state == Texture::loaded || atlas_.made(d.id)) continue;
        int w = 0, h = 0;
        if (t.state == Texture::preparing && source_->ready(d.id, w, h)) {
            take_from_source(t, w, h);
        } else if (t.state == Texture::preparing) {
            waits = true;
        } else if (source_) {
            // Readied by the source after all, which takes a moment, and not this thread's time.
            source_->prepare(d.id, atlas_.folder() + "/" + atlas_.image_file(d.id));
            t.state = Texture::preparing;
            waits = true;
        } else if (!load_here(d.id, t)) {
            t.state = Texture::loaded;  // a picture that cannot be read draws nothing, and says so once
            t.pages = TexturePages();
        }
    }
    const auto now = std::chrono::steady_clock::now();
    if (waits) {
        if (!waiting_) waiting_since_ = now, waiting_ = true;
        if (now - waiting_since_ < kWait) return false;
        for (const Draw& d : draws_) {
            Texture& t = *texture(d.id);
            if (d.kind != Draw::box && t.state == Texture::preparing && !load_here(d.id, t)) t.state = Texture::loaded;
        }
    }
    waiting_ = false;
    quads_.clear();
    quads_.set_scale(kx_, ky_, fit_.w, fit_.h);
    for (const Draw& d : draws_) {
        switch (d.kind) {
            case Draw::image:
                if (Texture* t = texture(d.id); t->pages.count() > 0 && !t->names.empty())
                    quads_.image(t->pages, d.id, d.im);
                break;
            case Draw::tiles:
                if (Texture* t = texture(d.id); t->pages.count() > 0 && !t->names.empty())
                    quads_.tiles(t->pages, d.id, d.tl);
                break;
            case Draw::box: quads_.box(d.x1, d.y1, d.x2, d.y2, d.colour); break;
        }
    }
    draws_.clear();
    put_up_drawn();
    // A frame the same as the one on show leaves it there: the canvas keeps what it shows.
    if (!changed_ && fit_ == shown_fit_ && out_w_ == shown_w_ && out_h_ == shown_h_ && quads_ == shown_quads_)
        return true;
    draw_quads();
    std::swap(quads_, shown_quads_);
    shown_fit_ = fit_;
    shown_w_ = out_w_, shown_h_ = out_h_;
    changed_ = false;
    return true;
}

void GlRenderer::draw_quads() {
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, out_w_, out_h_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (fit_.w <= 0 || fit_.h <= 0) return;
    glViewport(fit_.x, out_h_ - fit_.y - fit_.h, fit_.w, fit_.h);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(u_port_, static_cast<float>(fit_.w), static_cast<float>(fit_.h));
    glUniform1i(u_page_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const std::vector<QuadList::Vertex>& v = quads_.vertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(QuadList::Vertex)), v.data(),
                 GL_STREAM_DRAW);
    if (quads_.quads() > index_quads_) {
        // Two triangles a quad, its corners in order round it.
        index_quads_ = std::max<std::size_t>(quads_.quads(), 2 * index_quads_);
        std::vector<std::uint32_t> index;
        index.reserve(index_quads_ * 6);
        for (std::uint32_t q = 0; q < index_quads_; ++q)
            for (const std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) index.push_back(q * 4 + k);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(index.size() * sizeof(std::uint32_t)),
                     index.data(), GL_STATIC_DRAW);
    }
    for (const QuadList::Run& r : quads_.runs()) {
        if (r.image >= 0) {
            const Texture& t = textures_[static_cast<std::size_t>(r.image)];
            const int col = r.page % t.pages.columns(), row = r.page / t.pages.columns();
            const TexturePages::Page p = t.pages.page(col, row);
            glBindTexture(GL_TEXTURE_2D, t.names[static_cast<std::size_t>(r.page)]);
            glUniform2f(u_origin_, static_cast<float>(p.x0 - TexturePages::kMargin),
                        static_cast<float>(p.y0 - TexturePages::kMargin));
            glUniform2f(u_size_, static_cast<float>(p.width()), static_cast<float>(p.height()));
        }
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.count * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(r.first * 6 * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
}
