#include "platform/soft/soft_renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <climits>
#include <cstdio>
#include <utility>

#include "engine/atlas.h"

namespace {
// How long into its drawing a frame may go on making the rest of the backdrop rows it drew in
// part: the rows come in over a few frames after a room starts, each frame staying well inside
// its time, and a frame that is busy already makes none.
constexpr std::chrono::microseconds kAhead{3000};
// Images decoded ahead and not drawn yet are held up to this much: all the sprites and fonts
// (about 8 MB) and the backdrops of the rooms not seen yet, but not every backdrop (15 MB).
constexpr std::size_t kHoldAhead = 10u << 20;
// The order images are decoded ahead in.
constexpr int kBackdropsAhead = 0, kFontsAhead = 1, kSpritesAhead = 2;
// The most the kept draws may hold: a screen's worth of sprites a few times over.
constexpr std::size_t kKeepBytes = 16u << 20;
// A row no draw of this frame touches: the output keeps what the last frame left there.
constexpr int kKept = INT_MAX;

std::uint32_t byte_of(double alpha) { return static_cast<std::uint32_t>(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5); }

long long wrap(long long v, long long n) {
    const long long m = v % n;
    return m < 0 ? m + n : m;
}

// Red and blue changed places. Every step of drawing treats the two alike (each is filtered,
// tinted and blended by the same sums, and they share one pair of lanes), so drawing from
// pictures and colours swapped this way draws the picture with red and blue swapped.
std::uint32_t swap_red_blue(std::uint32_t p) { return (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16; }

// How much of output pixel i the interval [a, b) covers, 0..1.
double cover(int i, double a, double b) {
    return std::clamp(std::min<double>(i + 1, b) - std::max<double>(i, a), 0.0, 1.0);
}
}  // namespace

SoftRenderer::SoftRenderer(const engine::Atlas& atlas, Loader loader, int helpers, Order order)
    : atlas_(atlas),
      loader_(std::move(loader)),
      order_(order),
      images_(static_cast<std::size_t>(atlas.image_count())),
      tiled_(images_.size(), false),
      sprite_pixels_(images_.size(), 0),
      ahead_order_(images_.size(), kSpritesAhead),
      decoder_([this](int image, ImageDecoder::Picture& out) { decode(image, out); }, helpers, kHoldAhead) {
    auto known = [&](int image) { return image >= 0 && image < atlas.image_count(); };
    for (const auto& [number, b] : atlas.backgrounds()) {
        if (!known(b.image)) continue;
        tiled_[static_cast<std::size_t>(b.image)] = true;
        ahead_order_[static_cast<std::size_t>(b.image)] = kBackdropsAhead;
    }
    for (const engine::Font& f : atlas.font_list())
        if (known(f.image)) ahead_order_[static_cast<std::size_t>(f.image)] = kFontsAhead;
    // A sheet holds its frames side by side.
    for (const engine::Sprite& s : atlas.sprite_list()) {
        if (!known(s.image)) continue;
        const double px = static_cast<double>(s.frame_count()) * s.frame_width * s.frame_height * s.density * s.density;
        double& most = sprite_pixels_[static_cast<std::size_t>(s.image)];
        most = std::max(most, px);
    }
}

bool SoftRenderer::load(int image, std::vector<std::uint32_t>& argb, int& width, int& height) const {
    return loader_(atlas_.folder() + "/" + atlas_.image_file(image), argb, width, height);
}

void SoftRenderer::decode(int image, ImageDecoder::Picture& out) const {
    out.ok = load(image, out.px, out.width, out.height);
    if (!out.ok) return;
    if (order_ == Order::abgr)
        for (std::uint32_t& p : out.px) p = swap_red_blue(p);
    if (tiled_[static_cast<std::size_t>(image)]) {
        for (std::uint32_t& p : out.px) p = pixels::premultiply(p);
    } else {
        // A sprite is made ready to draw where it is decoded, most often on a helper, so that
        // the first frame to draw it has only to take it.
        out.sprite = std::make_unique<SpriteImage>(out.px.data(), out.width, out.height, out.width);
        std::vector<std::uint32_t>().swap(out.px);
    }
}

void SoftRenderer::decode_timed(int image, ImageDecoder::Picture& out) {
    const auto began = std::chrono::steady_clock::now();
    decode(image, out);
    note_pace(static_cast<double>(out.width) * out.height, began);
}

void SoftRenderer::note_pace(double pixels, std::chrono::steady_clock::time_point began) {
    if (pixels <= 0) return;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    // A running mean: pictures of one size differ in how long they take.
    ms_per_pixel_ = ms_per_pixel_ > 0 ? 0.75 * ms_per_pixel_ + 0.25 * ms / pixels : ms / pixels;
}

bool SoftRenderer::decode_ahead(double ms) {
    // Until a picture has been decoded there is no telling how long one takes, and only a
    // sprite's size is known before. The expected time is doubled: pictures of one size still
    // differ by that much. Backdrops and fonts are left to their first frame, which a room's
    // start or the title makes anyway.
    if (ms_per_pixel_ <= 0) return false;
    double pixels = 0;
    std::chrono::steady_clock::time_point began;
    const bool decoded = decoder_.decode_here([&](int image) {
        pixels = sprite_pixels_[static_cast<std::size_t>(image)];
        if (pixels <= 0 || 2 * ms_per_pixel_ * pixels > ms) return false;
        began = std::chrono::steady_clock::now();
        return true;
    });
    if (decoded) note_pace(pixels, began);
    return decoded;
}

SoftRenderer::Image* SoftRenderer::slot(int image) {
    if (image < 0 || static_cast<std::size_t>(image) >= images_.size()) return nullptr;
    return &images_[static_cast<std::size_t>(image)];
}

const SpriteImage* SoftRenderer::sprite(int image) {
    Image* img = slot(image);
    if (!img) return nullptr;
    // An image made at run time has no file: it is what its pixels made it, or nothing yet.
    if (!img->tried_sprite && !atlas_.made(image)) {
        img->tried_sprite = true;
        ImageDecoder::Picture p;
        if (!decoder_.take(image, p)) decode_timed(image, p);
        img->sprite = std::move(p.sprite);
    }
    return img->sprite.get();
}

TiledBackdrop* SoftRenderer::backdrop(int image, int tile_w, int tile_h, int band_top, int density) {
    Image* img = slot(image);
    if (!img) return nullptr;
    if (!img->backdrop || !img->backdrop->same_tile(tile_w, tile_h, band_top, density)) {
        // The pixels are fetched again whenever new rows are wanted, which is at a room start
        // or a change of size: holding every backdrop's pixels for that would be most of the
        // game's memory.
        auto source = [this, image](std::vector<std::uint32_t>& px, int& w, int& h) {
            ImageDecoder::Picture p;
            if (!decoder_.take(image, p)) decode_timed(image, p);
            px = std::move(p.px);
            w = p.width;
            h = p.height;
            return p.ok;
        };
        img->backdrop = std::make_unique<TiledBackdrop>(tile_w, tile_h, band_top, density, source);
        ++backdrops_made_;
    }
    return img->backdrop.get();
}

void SoftRenderer::begin_frame(int view_w, int view_h, int port_w, int port_h) {
    draws_.clear();
    layers_.clear();
    out_ = PixelTarget{};
    if (!output_.px || output_.w <= 0 || output_.h <= 0) return;
    began_ = std::chrono::steady_clock::now();
    if (!asked_ahead_) {
        // From the first drawn frame on, every image is decoded ahead of its first room: the
        // backdrops first, which take longest, then the fonts, which every screen writes in,
        // then the sprites as the manifest lists them, the cat and its world before the screens.
        asked_ahead_ = true;
        for (const int order : {kBackdropsAhead, kFontsAhead, kSpritesAhead})
            for (int i = 0; i < atlas_.image_count(); ++i)
                if (!atlas_.made(i) && ahead_order_[static_cast<std::size_t>(i)] == order) decoder_.ahead(i, false);
    }
    // The frame is drawn on the port's part of the output as on an output of its own.
    fit_ = engine::scale_fit(engine::fit_port(port_w, port_h, output_.display_w(), output_.display_h()), output_.ratio,
                             output_.w, output_.h);
    kx_ = static_cast<double>(fit_.w) / std::max(view_w, 1);
    ky_ = static_cast<double>(fit_.h) / std::max(view_h, 1);
    out_ = {output_.px + static_cast<std::ptrdiff_t>(fit_.y) * output_.pitch + fit_.x, fit_.w, fit_.h, output_.pitch};
}

void SoftRenderer::draw_image(int image, int sx, int sy, int sw, int sh, double dx, double dy, double dw, double dh,
                              double angle, double cx, double cy, bool flip_x, bool flip_y, int bgr, double alpha) {
    if (!out_.px) return;
    const SpriteImage* img = sprite(image);
    if (!img) return;
    Draw d(Draw::image);
    d.sprite = img;
    Placement& p = d.place;
    p.sx = sx, p.sy = sy, p.sw = sw, p.sh = sh;
    p.dx = dx, p.dy = dy, p.dw = dw, p.dh = dh;
    p.angle = angle, p.cx = cx, p.cy = cy;
    p.flip_x = flip_x, p.flip_y = flip_y;
    p.r = static_cast<std::uint32_t>(bgr & 255);
    p.g = static_cast<std::uint32_t>((bgr >> 8) & 255);
    p.b = static_cast<std::uint32_t>((bgr >> 16) & 255);
    if (order_ == Order::abgr) std::swap(p.r, p.b);
    p.a = byte_of(alpha);
    p.kx = kx_, p.ky = ky_;
    draws_.push_back(d);
}

void SoftRenderer::tile_band(int image, int tile_w, int tile_h, int band_top, int density, double x, double y) {
    if (!out_.px || tile_w <= 0 || tile_h <= 0) return;
    TiledBackdrop* b = backdrop(image, tile_w, tile_h, band_top, density);
    if (!b) return;
    // New rows will be made from its pixels at the end of the frame: they are decoded side by
    // side with the other backdrops' meanwhile.
    if (b->set_scale(kx_, ky_) && !b->holding()) decoder_.ahead(image, true);
    const long long ox = std::llround(x * kx_), oy = std::llround(y * ky_);
    if (draws_.empty() || draws_.back().kind != Draw::backdrops) {
        draws_.emplace_back(Draw::backdrops);
        draws_.back().first = static_cast<int>(layers_.size());
    }
    ++draws_.back().count;
    layers_.push_back({b, static_cast<int>(wrap(ox, b->period_x())), static_cast<int>(wrap(oy, b->period_y()))});
}

void SoftRenderer::fill_rect(double x1, double y1, double x2, double y2, int bgr, double alpha) {
    if (!out_.px) return;
    Draw d(Draw::box);
    d.x1 = x1, d.y1 = y1, d.x2 = x2, d.y2 = y2;
    d.colour = 0xFF000000u | static_cast<std::uint32_t>(bgr & 255) << 16 | static_cast<std::uint32_t>(bgr & 0xFF00) |
               static_cast<std::uint32_t>((bgr >> 16) & 255);
    if (order_ == Order::abgr) d.colour = swap_red_blue(d.colour);
    d.alpha = std::clamp(alpha, 0.0, 1.0);
    draws_.push_back(d);
}

int SoftRenderer::tile_row(const Layer& l, int y) { return static_cast<int>(wrap(y - l.y, l.backdrop->period_y())); }

const TiledBackdrop::Row* SoftRenderer::row_of(const Layer& l, int y) const {
    return l.backdrop->row(tile_row(l, y), l.x, out_.w);
}

bool SoftRenderer::opaque(const Layer& l, const TiledBackdrop::Row* r) const {
    return r && l.backdrop->opaque(*r, l.x, out_.w);
}

void SoftRenderer::plan() {
    hidden_until_.resize(static_cast<std::size_t>(out_.h));
    for (std::size_t y = 0; y < hidden_until_.size(); ++y) hidden_until_[y] = redraw_[y] ? -1 : kKept;
    const std::size_t h = static_cast<std::size_t>(out_.h);
    planned_.assign(layers_.size() * h, Planned{});
    // From the last draw back: a row that a later backdrop covers is never looked at again, and
    // within a draw the nearest layer first, each letting its source pixels go once its rows are
    // finished.
    for (int i = static_cast<int>(draws_.size()) - 1; i >= 0; --i) {
        const Draw& d = draws_[static_cast<std::size_t>(i)];
        if (d.kind == Draw::image) {
            // A picture opaque from edge to edge (the results board) hides what lies under it.
            d.sprite->hidden_rows(d.place, out_.w, out_.h, [&](int y) {
                int& until = hidden_until_[static_cast<std::size_t>(y)];
                if (until < 0) until = i;
            });
            continue;
        }
        if (d.kind != Draw::backdrops) continue;
        opaque_at_.assign(static_cast<std::size_t>(out_.h), -1);
        for (int l = d.first + d.count - 1; l >= d.first; --l) {
            const Layer& layer = layers_[static_cast<std::size_t>(l)];
            for (int y = 0; y < out_.h; ++y) {
                const std::size_t yi = static_cast<std::size_t>(y);
                if (hidden_until_[yi] == kKept) continue;
                if (hidden_until_[yi] >= 0 || opaque_at_[yi] >= 0) {
                    // Scrolling can bring it out from under what hides it now.
                    layer.backdrop->want(tile_row(layer, y));
                    continue;
                }
                Planned& p = planned_[static_cast<std::size_t>(l) * h + yi];
                p.row = row_of(layer, y);
                p.opaque = opaque(layer, p.row);
                if (p.opaque) opaque_at_[yi] = l;
            }
            layer.backdrop->release();
        }
        for (int y = 0; y < out_.h; ++y) {
            const std::size_t yi = static_cast<std::size_t>(y);
            if (hidden_until_[yi] < 0 && opaque_at_[yi] >= 0) hidden_until_[yi] = i;
        }
    }
    // What nothing covers starts black.
    for (int y = 0; y < out_.h; ++y) {
        int& h = hidden_until_[static_cast<std::size_t>(y)];
        if (h >= 0) continue;
        h = 0;
        std::fill_n(out_.row(y), out_.w, pixels::kOpaqueBlack);
    }
}

void SoftRenderer::draw_layers(const Draw& d, const PixelTarget& out) {
    const std::size_t n = static_cast<std::size_t>(d.count);
    const std::size_t h = static_cast<std::size_t>(out.h);
    if (covers_.size() < n + 1) covers_.resize(n + 1);
    rows_.resize(n);
    RowCover& nearer = covers_[n];
    for (int y = 0; y < out.h; ++y) {
        if (!out.shows(y)) continue;
        // This output row of each layer, and the nearest layer that is opaque all across it, as
        // planned: the layers under that one were not looked at.
        const Planned* at = planned_.data() + static_cast<std::size_t>(d.first) * h + static_cast<std::size_t>(y);
        std::size_t from = 0;
        for (std::size_t l = 0; l < n; ++l) {
            rows_[l] = at[l * h].row;
            if (at[l * h].opaque) from = l;
        }
        nearer.clear();
        for (std::size_t l = n; l-- > from;) {
            covers_[l] = nearer;
            const Layer& layer = layers_[static_cast<std::size_t>(d.first) + l];
            if (rows_[l] && l > from) layer.backdrop->cover(*rows_[l], out.w, layer.x, nearer);
        }
        // A row that starts here is made aside and streamed out whole, where the machine can
        // stream; one with something under it is drawn over that in place.
        const bool fresh = pixels::kStreams && out.hidden_until[y] == out.order && at[from * h].opaque;
        if (fresh) line_.resize(static_cast<std::size_t>(out.w));
        std::uint32_t* row = fresh ? line_.data() : out.row(y);
        for (std::size_t l = from; l < n; ++l) {
            const Layer& layer = layers_[static_cast<std::size_t>(d.first) + l];
            if (rows_[l]) layer.backdrop->draw(*rows_[l], row, out.w, layer.x, covers_[l]);
        }
        if (fresh) pixels::stream(out.row(y), row, out.w);
        // Asking for the next row's pixels now overlaps the wait for them with this row's work.
        if (y + 1 < out.h)
            for (std::size_t l = from; l < n; ++l)
                if (const TiledBackdrop::Row* r = at[l * h + 1].row) {
                    const Layer& layer = layers_[static_cast<std::size_t>(d.first) + l];
                    layer.backdrop->prefetch(*r, out.w, layer.x);
                }
    }
    pixels::fence();
}

void SoftRenderer::draw_box(const Draw& d, const PixelTarget& out) const {
    const double left = std::min(d.x1, d.x2) * kx_, right = std::max(d.x1, d.x2) * kx_;
    const double top = std::min(d.y1, d.y2) * ky_, bottom = std::max(d.y1, d.y2) * ky_;
    const int X0 = std::clamp(static_cast<int>(std::floor(left)), 0, out.w);
    const int X1 = std::clamp(static_cast<int>(std::ceil(right)), 0, out.w);
    const int Y0 = std::clamp(static_cast<int>(std::floor(top)), 0, out.h);
    const int Y1 = std::clamp(static_cast<int>(std::ceil(bottom)), 0, out.h);
    if (X0 >= X1 || Y0 >= Y1) return;
    // Edges that fall inside a pixel cover part of it, so a box keeps its size at any scale. Only
    // the first and the last column can be covered in part; those between are covered whole.
    const double first = cover(X0, left, right), last = cover(X1 - 1, left, right);
    auto put = [&](std::uint32_t* o, std::uint32_t k) {
        if (k == 255)
            *o = d.colour;
        else if (k)
            *o = pixels::over(pixels::scale(d.colour, k), *o);
    };
    for (int y = Y0; y < Y1; ++y) {
        if (!out.shows(y)) continue;
        const double cy = cover(y, top, bottom) * d.alpha;
        std::uint32_t* o = out.row(y);
        put(o + X0, byte_of(cy * first));
        if (X1 - X0 == 1) continue;
        const std::uint32_t inner = byte_of(cy);
        if (inner == 255) {
            std::fill(o + X0 + 1, o + X1 - 1, d.colour);
        } else if (inner) {
            const std::uint32_t c = pixels::scale(d.colour, inner);
            for (int x = X0 + 1; x < X1 - 1; ++x) o[x] = pixels::over(c, o[x]);
        }
        put(o + X1 - 1, byte_of(cy * last));
    }
}

void SoftRenderer::make_ahead() {
    const auto until = began_ + kAhead;
    auto more = [&] { return std::chrono::steady_clock::now() < until; };
    for (Image& img : images_)
        if (img.backdrop && img.backdrop->make_ahead(more)) img.backdrop->release();
}

bool SoftRenderer::same(const Draw& a, const std::vector<Layer>& la, const Draw& b,
                        const std::vector<Layer>& lb) const {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case Draw::backdrops:
            return a.count == b.count &&
                   std::equal(la.begin() + a.first, la.begin() + a.first + a.count, lb.begin() + b.first);
        case Draw::image: return a.sprite == b.sprite && a.place == b.place;
        case Draw::box:
            return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.alpha == b.alpha &&
                   a.colour == b.colour;
    }
    return false;
}

SoftRenderer::Rows SoftRenderer::rows_of(const Draw& d) const {
    auto clamped = [&](double top, double bottom) {
        return Rows{std::clamp(static_cast<int>(std::floor(top)), 0, out_.h),
                    std::clamp(static_cast<int>(std::ceil(bottom)), 0, out_.h)};
    };
    switch (d.kind) {
        case Draw::backdrops: return {0, out_.h};
        case Draw::box: return clamped(std::min(d.y1, d.y2) * ky_, std::max(d.y1, d.y2) * ky_);
        case Draw::image: break;
    }
    // The destination turned about its centre of turning, widened by how far filtering carries
    // an edge: half a source pixel, which a draw scaled up makes several output pixels.
    const Placement& p = d.place;
    const double rad = p.angle * std::numbers::pi / 180.0, c = std::cos(rad), sn = std::sin(rad);
    double lo = 1e300, hi = -1e300;
    for (const double cx : {-p.cx, p.dw - p.cx})
        for (const double cy : {-p.cy, p.dh - p.cy}) {
            const double y = p.dy + p.cy - cx * sn + cy * c;
            lo = std::min(lo, y), hi = std::max(hi, y);
        }
    const double reach = 0.5 * std::max(p.dw / std::max(p.sw, 1), p.dh / std::max(p.sh, 1)) * p.ky + 2;
    return clamped(lo * p.ky - reach, hi * p.ky + reach);
}

void SoftRenderer::find_changes() {
    const std::size_t h = static_cast<std::size_t>(out_.h);
    const bool all = !shown_.valid || shown_.pixels != out_.px || shown_.w != out_.w || shown_.h != out_.h ||
                     shown_.pitch != out_.pitch || shown_.kx != kx_ || shown_.ky != ky_ ||
                     shown_.backdrops_made != backdrops_made_;
    redraw_.assign(h, all ? 1 : 0);
    if (!all) {
        auto mark = [&](const Draw& d) {
            const Rows r = rows_of(d);
            std::fill(redraw_.begin() + r.y0, redraw_.begin() + std::max(r.y0, r.y1), 1);
        };
        const std::vector<Draw>& was = shown_.draws;
        for (std::size_t i = 0; i < std::max(was.size(), draws_.size()); ++i) {
            const bool old = i < was.size(), now = i < draws_.size();
            if (old && now && same(was[i], shown_.layers, draws_[i], layers_)) continue;
            // Where it was is uncovered, where it is now is covered.
            if (old) mark(was[i]);
            if (now) mark(draws_[i]);
        }
    }
    changed_.clear();
    for (int y = 0; y < out_.h;) {
        if (!redraw_[static_cast<std::size_t>(y)]) {
            ++y;
            continue;
        }
        const int from = y;
        while (y < out_.h && redraw_[static_cast<std::size_t>(y)]) ++y;
        changed_.push_back({from, y});
    }
}

std::size_t SoftRenderer::KeptHash::operator()(const KeptKey& k) const {
    std::size_t h = std::hash<const void*>()(k.sprite);
    auto mix = [&h](auto v) { h ^= std::hash<decltype(v)>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    const Placement& p = k.place;
    for (const int v : {p.sx, p.sy, p.sw, p.sh}) mix(v);
    for (const double v : {p.dx, p.dy, p.dw, p.dh, p.angle, p.kx, p.ky}) mix(v);
    return h;
}

void SoftRenderer::draw_sprite(const Draw& d, const PixelTarget& out) {
    // A turned draw is filtered pixel by pixel and never kept: none stays put for long.
    if (std::fmod(d.place.angle, 360.0) != 0) {
        d.sprite->draw(out, d.place);
        return;
    }
    KeptKey key{d.sprite, d.place};
    key.place.r = key.place.g = key.place.b = key.place.a = 0;
    auto [it, fresh] = kept_.try_emplace(key);
    Kept& k = it->second;
    k.frame = frames_;
    if (k.filtered) {
        k.rows.draw(out, d.place);
    } else if (!fresh && kept_bytes_ < kKeepBytes) {
        // Made the frame before as well (or it would have been let go).
        d.sprite->draw(out, d.place, &k.rows);
        k.filtered = true;
        kept_bytes_ += k.rows.bytes();
    } else {
        d.sprite->draw(out, d.place);
    }
}

void SoftRenderer::forget_unused() {
    for (auto it = kept_.begin(); it != kept_.end();) {
        if (it->second.frame == frames_) {
            ++it;
            continue;
        }
        kept_bytes_ -= it->second.rows.bytes();
        it = kept_.erase(it);
    }
    ++frames_;
}

void SoftRenderer::put_pixels(int image, int x, int y, int w, int h, const std::uint32_t* argb, int pitch) {
    if (image < 0 || x < 0 || y < 0 || w <= 0 || h <= 0 || !argb) return;
    const std::size_t n = static_cast<std::size_t>(image) + 1;
    if (images_.size() < n) {
        images_.resize(n);
        tiled_.resize(n, false);
        sprite_pixels_.resize(n, 0);
        ahead_order_.resize(n, kSpritesAhead);
    }
    Made& m = made_[image];
    if (x + w > m.w || y + h > m.h) {
        const int nw = std::max(m.w, x + w), nh = std::max(m.h, y + h);
        std::vector<std::uint32_t> grown(static_cast<std::size_t>(nw) * static_cast<std::size_t>(nh), 0u);
        for (int r = 0; r < m.h; ++r)
            std::copy_n(m.px.begin() + static_cast<std::ptrdiff_t>(r) * m.w, m.w,
                        grown.begin() + static_cast<std::ptrdiff_t>(r) * nw);
        m.px.swap(grown);
        m.w = nw, m.h = nh;
    }
    for (int r = 0; r < h; ++r)
        std::copy_n(argb + static_cast<std::ptrdiff_t>(r) * pitch, w,
                    m.px.begin() + static_cast<std::ptrdiff_t>(y + r) * m.w + x);
    std::vector<std::uint32_t> px = m.px;
    if (order_ == Order::abgr)
        for (std::uint32_t& p : px) p = swap_red_blue(p);
    Image& img = images_[static_cast<std::size_t>(image)];
    auto made = std::make_unique<SpriteImage>(px.data(), m.w, m.h, m.w);
    // A draw of this frame made before the new pixels came draws them. The old pixels, and what
    // was filtered from them, go once the frame is out; the draws kept from the last frame are
    // not these, so the next frame draws every row afresh.
    const SpriteImage* old = img.sprite.get();
    for (Draw& d : draws_)
        if (d.kind == Draw::image && old && d.sprite == old) d.sprite = made.get();
    if (img.sprite) retired_.push_back(std::move(img.sprite));
    img.sprite = std::move(made);
    img.tried_sprite = true;
    shown_.valid = false;
}

void SoftRenderer::end_frame() {
    if (!out_.px) return;
    if (out_.w != kept_w_ || out_.h != kept_h_) {
        kept_.clear();
        kept_bytes_ = 0;
        kept_w_ = out_.w, kept_h_ = out_.h;
    }
    find_changes();
    plan();
    PixelTarget t = out_;
    t.hidden_until = hidden_until_.data();
    for (std::size_t i = 0; i < draws_.size(); ++i) {
        const Draw& d = draws_[i];
        t.order = static_cast<int>(i);
        switch (d.kind) {
            case Draw::backdrops: draw_layers(d, t); break;
            case Draw::image: draw_sprite(d, t); break;
            case Draw::box: draw_box(d, t); break;
        }
    }
    frame_the_port();
    forget_unused();
    let_go_of_retired();
    make_ahead();
    shown_.valid = true;
    shown_.pixels = out_.px;
    shown_.w = out_.w, shown_.h = out_.h, shown_.pitch = out_.pitch;
    shown_.kx = kx_, shown_.ky = ky_;
    shown_.backdrops_made = backdrops_made_;
    shown_.draws.swap(draws_);
    shown_.layers.swap(layers_);
    draws_.clear();
    layers_.clear();
    out_ = PixelTarget{};
}

void SoftRenderer::let_go_of_retired() {
    for (const auto& old : retired_)
        for (auto it = kept_.begin(); it != kept_.end();) {
            if (it->first.sprite != old.get()) {
                ++it;
                continue;
            }
            kept_bytes_ -= it->second.rows.bytes();
            it = kept_.erase(it);
        }
    retired_.clear();
}

void SoftRenderer::frame_the_port() {
    const engine::PortFit whole{0, 0, output_.w, output_.h};
    if (fit_ == whole) {
        shown_fit_ = fit_;
        return;
    }
    const PixelTarget all{output_.px, output_.w, output_.h, output_.pitch};
    auto black = [&all](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y) std::fill(all.row(y) + x0, all.row(y) + x1, pixels::kOpaqueBlack);
    };
    black(0, 0, output_.w, fit_.y);
    black(0, fit_.y + fit_.h, output_.w, output_.h);
    black(0, fit_.y, fit_.x, fit_.y + fit_.h);
    black(fit_.x + fit_.w, fit_.y, output_.w, fit_.y + fit_.h);
    // The bars' rows go up with the port's the first time they show, and beside its rows after.
    const bool fresh = fit_ != shown_fit_ || (changed_.size() == 1 && changed_[0].y0 == 0 && changed_[0].y1 == fit_.h);
    shown_fit_ = fit_;
    if (fresh) {
        changed_.assign(1, {0, output_.h});
        return;
    }
    for (Rows& r : changed_) r.y0 += fit_.y, r.y1 += fit_.y;
}

void SoftRenderer::begin_overlay() {
    if (!output_.px) return;
    // A view and a port as large as the display: one view pixel is a display pixel.
    const int w = output_.display_w(), h = output_.display_h();
    begin_frame(w, h, w, h);
    clips_.assign(1, {0, 0, 0, out_.w, out_.h});
}

void SoftRenderer::clip_overlay(int x0, int y0, int x1, int y1) {
    if (!out_.px) return;
    if (output_.ratio != 1) {
        x0 = static_cast<int>(std::lround(x0 * kx_)), x1 = static_cast<int>(std::lround(x1 * kx_));
        y0 = static_cast<int>(std::lround(y0 * ky_)), y1 = static_cast<int>(std::lround(y1 * ky_));
    }
    x0 = std::clamp(x0, 0, out_.w), x1 = std::clamp(x1, x0, out_.w);
    y0 = std::clamp(y0, 0, out_.h), y1 = std::clamp(y1, y0, out_.h);
    clips_.push_back({draws_.size(), x0, y0, x1, y1});
}

void SoftRenderer::end_overlay() {
    if (!out_.px) return;
    std::size_t c = 0;
    for (std::size_t i = 0; i < draws_.size(); ++i) {
        while (c + 1 < clips_.size() && clips_[c + 1].from <= i) ++c;
        const Clip& k = clips_[c];
        if (k.x0 >= k.x1 || k.y0 >= k.y1) continue;
        // The clip rectangle as an output of its own, with the draw moved by its corner: every
        // pixel lands where it would on the whole output, and nothing lands outside.
        const PixelTarget t{out_.row(k.y0) + k.x0, k.x1 - k.x0, k.y1 - k.y0, out_.pitch};
        Draw d = draws_[i];
        // The corner in view pixels.
        const double cx = k.x0 / kx_, cy = k.y0 / ky_;
        switch (d.kind) {
            case Draw::image:
                d.place.dx -= cx;
                d.place.dy -= cy;
                d.sprite->draw(t, d.place);
                break;
            case Draw::box:
                d.x1 -= cx, d.x2 -= cx;
                d.y1 -= cy, d.y2 -= cy;
                draw_box(d, t);
                break;
            case Draw::backdrops: break;  // backdrops belong to the game's frame, not over it
        }
    }
    draws_.clear();
    clips_.clear();
    let_go_of_retired();
    // The picture under it is not the frame's any more, and all of it is to be shown again.
    shown_.valid = false;
    changed_.assign(1, {0, out_.h});
    out_ = PixelTarget{};
}
