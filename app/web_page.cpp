#include "app/web_page.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "boot/room_names.h"
#include "control/assembled_game.h"
#include "platform/input/script_player.h"
#include "platform/soft/webp_decoder.h"
#include "save/save_file.h"

namespace {
const char* const kAssets = "/assets";
const char* const kSaveFolder = "/save";
const char* const kCanvas = "#game";

WebPage* page_ = nullptr;

EM_JS(double, page_css_width, (), { return Module.wd.displayWidth(); });
EM_JS(double, page_css_height, (), { return Module.wd.displayHeight(); });
EM_JS(double, page_pixel_ratio, (), { return Module.wd.pixelRatio(); });
EM_JS(int, page_save_folder_in, (), { return Module.wd.saveFolderIn() ? 1 : 0; });
EM_JS(int, page_large_screen, (), { return Module.wd.largeScreen() ? 1 : 0; });
EM_JS(void, page_screen_class, (int large), { Module.wd.screenClass(large != 0); });
EM_JS(int, page_waits, (), { return Module.wd.waits() ? 1 : 0; });
EM_JS(int, page_reshaping, (), { return Module.wd.reshaping() ? 1 : 0; });
EM_JS(void, page_started, (), { Module.wd.started(); });
EM_JS(void, page_audio_pause, (int paused), { Module.wd.audioPause(paused != 0); });
EM_JS(void, page_room, (const char* name, int past_boot), { Module.wd.room(UTF8ToString(name), past_boot != 0); });
EM_JS(void, page_frame_time, (double ms, int steps, double drawn_ms), { Module.wd.frameTime(ms, steps, drawn_ms); });
EM_JS(void, page_stopped, (), { Module.wd.stopped(); });
EM_JS(void, page_ended, (), { Module.wd.ended(); });
EM_JS(void, page_gpu_canvas, (), { Module.wd.gpuCanvas(); });
EM_JS(void, page_no_gpu, (), { Module.wd.noGpu(); });
EM_JS(void, page_drawing_on_gpu, (int gpu), { Module.wd.drawingOnGpu(gpu != 0); });

InputEvent of_type(InputEvent::Type t) {
    InputEvent e;
    e.type = t;
    return e;
}

// The pictures (lossless WebP) are read by our own decoder: the browser's would hand the pixels
// over only asynchronously and, through a 2D canvas, premultiplied and so not the desktop's.
bool load_picture(const std::string& path, std::vector<std::uint32_t>& argb, int& w, int& h) {
    std::string why;
    if (load_webp(path, argb, w, h, why)) return true;
    std::fprintf(stderr, "whisker-dash: cannot load %s: %s\n", path.c_str(), why.c_str());
    return false;
}

// Display pixels are CSS pixels: at least one of each.
int display_side(double css) { return std::max(1, static_cast<int>(std::floor(css))); }
// The screen's device pixels per CSS pixel, as the renderer takes them.
double pixel_ratio() {
    const double r = page_pixel_ratio();
    return std::isfinite(r) ? std::clamp(r, 1.0, 4.0) : 1.0;
}
// The canvas holds the display's device pixels, as a browser sizes a drawing surface: the
// display's sides times the ratio, rounded.
int device_side(int css, double ratio) { return std::max(1, static_cast<int>(std::lround(css * ratio))); }
}  // namespace

WebPage& WebPage::the() { return *page_; }

bool WebPage::start(const Setup& setup, std::string& error) {
    page_ = this;
    if (!atlas_.load_file(kAssets, error, setup.density)) {
        error = "cannot load the game's assets: " + error;
        return false;
    }
    // Names in scripts the baked sheets lack come from the browser's fonts, drawn at the screen's
    // device pixels as it is when the page starts (a later zoom scales them, as the art).
    ratio_ = pixel_ratio();
    run_time_text_ = std::make_unique<engine::RunTimeText>(text_, atlas_, ratio_);
    atlas_.draw_run_time_text(run_time_text_.get());
    storage_ = std::make_unique<WebStorage>(kSaveFolder, kSaveFile);
    const engine::Display display{display_side(page_css_width()), display_side(page_css_height()),
                                  page_large_screen() != 0};
    assembled_ = AssembledGame::assemble(
        {atlas_, storage_.get(), display, setup.seed, setup.room.empty() ? kTitleRoom : setup.room}, error);
    if (!assembled_) return false;
    game_ = &assembled_->game();
    session_ = &assembled_->session();
    game_->dialogs().attach(&open_dialogs_);
    open_dialogs_.set_clock([this] { return game_->frame(); });
    dialogs_ = std::make_unique<WebDialogs>(open_dialogs_, [this](InputEvent e) { send(std::move(e)); });
    page_screen_class(game_->display().large);
    soft_ = std::make_unique<SoftRenderer>(atlas_, load_picture, 0, SoftRenderer::Order::abgr);
    start_gpu();
    game_->canvas().attach(soft_.get());
    audio_ = std::make_unique<WebAudio>(kAssets);
    game_->audio().attach(audio_.get());
    game_->attach_browser(&browser_);
    if (!setup.world.empty()) {
        world_ = std::make_unique<WebWorldTable>(setup.world);
        game_->world_table().attach(world_.get());
    }
    bot_on_ = setup.bot;
    frames_ = setup.frames;

    // The events: touches and the mouse on the canvas, keys on the window. Each handled one is
    // kept from the browser (no scrolling, no zoom, no mouse events made up after a touch).
    emscripten_set_touchstart_callback(kCanvas, this, true, on_touch);
    emscripten_set_touchmove_callback(kCanvas, this, true, on_touch);
    emscripten_set_touchend_callback(kCanvas, this, true, on_touch);
    emscripten_set_touchcancel_callback(kCanvas, this, true, on_touch);
    emscripten_set_mousedown_callback(kCanvas, this, true, on_mouse);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, on_mouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, on_mouse);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, on_key);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, on_key);
    emscripten_set_visibilitychange_callback(this, true, on_visibility);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, on_resize);

    emscripten_request_animation_frame_loop(frame_callback, this);
    return true;
}

// The game starts once the save folder is read in: IndexedDB answers in its own time, slowest
// on a first visit.
bool WebPage::started() {
    if (started_) return true;
    if (!page_save_folder_in()) return false;
    session_->start();
    boot_room_ = game_->room().name;
    started_ = true;
    page_started();
    return true;
}

void WebPage::save_now() {
    if (!game_->ended()) save_on_quit(*session_);
}

void WebPage::send(InputEvent e) {
    if (!started_) return;  // nothing reaches a game not yet started
    e.frame = frame_;
    apply_event(*game_, &open_dialogs_, e);
}

// The canvas fills the page, so a point on it in CSS pixels is a display pixel. After a turn of
// the phone the room on show keeps the port it started with, letterboxed in the new shape until
// the next room starts; the engine takes the touch through that same placement.
void WebPage::pointer(double css_x, double css_y, InputEvent::Type type) {
    InputEvent e;
    e.type = type;
    pointer_x_ = css_x;
    pointer_y_ = css_y;
    e.x = css_x;
    e.y = css_y;
    send(e);
}

void WebPage::world_answer(int id, int status, std::string_view body) {
    engine::AsyncReply reply;
    reply.kind = engine::AsyncReply::Kind::world;
    reply.id = id;
    reply.status = status;
    reply.text = std::string(body);
    game_->post_reply(std::move(reply));
}

void WebPage::back() {
    if (dialogs_->cancel_shown()) return;
    send(of_type(InputEvent::Type::back));
}

// A new size (a rotation, a resized window) reaches the game at once, which sizes its view by
// it at the next room start; the canvas follows at once, the old picture letterboxed in it until
// then, as the desktop's window does.
void WebPage::follow_display() {
    const int w = display_side(page_css_width()), h = display_side(page_css_height());
    // Only the drawing surfaces follow a new ratio: the game's display is as it was.
    ratio_ = pixel_ratio();
    if (w == game_->display().width && h == game_->display().height) return;
    if (!started_) {
        game_->display().width = w;
        game_->display().height = h;
        return;
    }
    InputEvent e = of_type(InputEvent::Type::resize);
    e.width = w;
    e.height = h;
    send(e);
}

int WebPage::on_touch(int type, const EmscriptenTouchEvent* e, void* p) {
    WebPage& page = *static_cast<WebPage*>(p);
    if (page.dialogs_->shown()) return false;  // the overlay's, not the game's
    using T = InputEvent::Type;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART && page.finger_ < 0) {
            // The first finger down is the first touch point until it lifts; others are let be.
            if (page.release_held_) page.release();
            page.finger_ = t.identifier;
            page.pointer(t.targetX, t.targetY, T::down);
        } else if (t.identifier == page.finger_) {
            if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
                page.pointer(t.targetX, t.targetY, T::move);
            } else if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
                page.pointer(t.targetX, t.targetY, T::move);
                page.finger_ = -1;
                // While the page takes its full-screen shape the release waits for it, so that a
                // room this tap starts is sized by the new shape.
                if (page_reshaping())
                    page.release_held_ = true;
                else
                    page.send(of_type(T::up));
            }
        }
    }
    return true;
}

int WebPage::on_mouse(int type, const EmscriptenMouseEvent* e, void* p) {
    WebPage& page = *static_cast<WebPage*>(p);
    if (page.dialogs_->shown()) return false;
    using T = InputEvent::Type;
    // Mouse positions are taken against the canvas, which fills the page from its corner.
    const double x = e->clientX, y = e->clientY;
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (e->button != 0) return false;
            page.mouse_down_ = true;
            page.pointer(x, y, T::down);
            return true;
        case EMSCRIPTEN_EVENT_MOUSEMOVE: page.pointer(x, y, T::move); return false;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            if (e->button != 0 || !page.mouse_down_) return false;
            page.mouse_down_ = false;
            page.pointer(x, y, T::up);
            return true;
        default: return false;
    }
}

int WebPage::on_key(int type, const EmscriptenKeyboardEvent* e, void* p) {
    WebPage& page = *static_cast<WebPage*>(p);
    // While a dialog is up its input takes the keys (the overlay answers Enter and Escape).
    if (page.dialogs_->shown()) return false;
    using T = InputEvent::Type;
    const bool down = type == EMSCRIPTEN_EVENT_KEYDOWN;
    if (std::strcmp(e->key, "Escape") == 0 || std::strcmp(e->key, "Backspace") == 0) {
        if (down && !e->repeat) page.send(of_type(T::back));
        return true;
    }
    if (std::strcmp(e->key, " ") == 0 || std::strcmp(e->key, "ArrowUp") == 0) {
        // Jumping from the keyboard: the first touch point where the pointer is.
        if (down && !e->repeat && !page.key_down_ && !page.mouse_down_ && page.finger_ < 0) {
            page.key_down_ = true;
            page.pointer(page.pointer_x_, page.pointer_y_, T::down);
        } else if (!down && page.key_down_) {
            page.key_down_ = false;
            page.send(of_type(T::up));
        }
        return true;
    }
    return false;
}

// Nothing runs while the tab is away, and its return brings no burst of frames.
int WebPage::on_visibility(int, const EmscriptenVisibilityChangeEvent* e, void* p) {
    WebPage& page = *static_cast<WebPage*>(p);
    // The game hears of the return, so a run can wait for the player.
    if (page.hidden_ && !e->hidden && page.started_) page.send(of_type(InputEvent::Type::returned));
    page.hidden_ = e->hidden;
    page.pacer_.restart();
    page_audio_pause(e->hidden);
    return false;
}

int WebPage::on_resize(int, const EmscriptenUiEvent*, void* p) {
    static_cast<WebPage*>(p)->follow_display();
    return false;
}

// Said after a frame is on the canvas, so that the frame put there is the room's it names.
void WebPage::say_room() {
    if (drawn_room_ == room_) return;
    room_ = drawn_room_;
    page_room(room_.c_str(), room_ != boot_room_);
}

int WebPage::frame_callback(double time_ms, void* p) { return static_cast<WebPage*>(p)->frame(time_ms); }

void WebPage::release() {
    release_held_ = false;
    follow_display();
    send(of_type(InputEvent::Type::up));
}

bool WebPage::frame(double now) {
    // A phone held upright: the game waits under the page's turn screen, and its return brings
    // no burst of frames.
    if (page_waits()) {
        pacer_.restart();
        turned_away_ = true;
        return true;
    }
    // Turned back, the game hears of a return as from a hidden tab, so a run waits for the player.
    if (turned_away_) {
        turned_away_ = false;
        send(of_type(InputEvent::Type::returned));
    }
    if (hidden_ || !started()) return true;
    if (release_held_ && !page_reshaping()) release();
    // A frame that waited for its pictures is drawn once they are in, unless a newer one comes.
    if (on_gpu_ && gl_->held() && gl_->finish_held()) say_room();
    // The last frame asked for stands once it is on the canvas.
    if (frames_ > 0 && frame_ >= frames_) {
        if (on_gpu_ && gl_->held()) return true;
        page_stopped();
        return false;
    }
    // The frames whose time has come: all but the last undrawn. A screen faster than the game
    // gets none at some of its frames.
    int due = pacer_.due(now / 1000);
    if (due == 0) return true;
    // With a last frame asked for, that one is drawn.
    if (frames_ > 0) due = static_cast<int>(std::min<std::int64_t>(due, frames_ - frame_));
    const double began = emscripten_get_now();
    double drawn_began = began;
    for (int i = 0; i < due && !game_->ended(); ++i) {
        if (i + 1 == due) drawn_began = emscripten_get_now();
        step(i + 1 == due);
    }
    const double now_ms = emscripten_get_now();
    page_frame_time(now_ms - began, due, now_ms - drawn_began);
    if (frames_ > 0 && frame_ >= frames_ && !(on_gpu_ && gl_->held())) {
        page_stopped();
        return false;
    }
    if (game_->ended()) {
        // Leaving saves, as a room start does; a page cannot close its own tab: it says the game
        // is over instead.
        save_on_quit(*session_);
        page_ended();
        page_audio_pause(1);
        return false;
    }
    return true;
}

void WebPage::start_gpu() {
    EmscriptenWebGLContextAttributes a;
    emscripten_webgl_init_context_attributes(&a);
    a.majorVersion = 2;
    a.minorVersion = 0;
    // Opaque, every pixel drawn each frame, as the software renderer draws them: no depth, no
    // smoothing of edges of its own, nothing kept between frames.
    a.alpha = false;
    a.depth = false;
    a.stencil = false;
    a.antialias = false;
    a.premultipliedAlpha = true;
    a.preserveDrawingBuffer = false;
    gl_context_ = emscripten_webgl_create_context(kCanvas, &a);
    if (gl_context_ <= 0) {
        page_no_gpu();  // no WebGL2: the software renderer draws on the canvas
        return;
    }
    emscripten_webgl_make_context_current(gl_context_);
    page_gpu_canvas();
    gl_ = std::make_unique<GlRenderer>(atlas_, load_picture, &pictures_);
    if (!gl_->start()) {
        gpu_lost_ = true;  // it draws in software, on the canvas laid over this one
        page_no_gpu();
        return;
    }
    emscripten_set_webglcontextlost_callback(kCanvas, this, true, on_context_lost);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, true, on_context_restored);
}

// The page keeps what it shows: the last frame stands until the next is drawn, in software
// then.
int WebPage::on_context_lost(int, const void*, void* p) {
    WebPage& page = *static_cast<WebPage*>(p);
    page.gl_->lost();
    page.gpu_lost_ = true;
    return true;  // kept from the browser, which restores only a context whose loss was handled
}

int WebPage::on_context_restored(int, const void*, void* p) {
    WebPage& page = *static_cast<WebPage*>(p);
    emscripten_webgl_make_context_current(page.gl_context_);
    // The pictures are readied anew; the frames go back to the GPU once they are (step()).
    page.gl_->start();
    return true;
}

void WebPage::size_surfaces() {
    const int w = device_side(game_->display().width, ratio_), h = device_side(game_->display().height, ratio_);
    if (on_gpu_) {
        int cw = 0, ch = 0;
        emscripten_get_canvas_element_size(kCanvas, &cw, &ch);
        if (cw != w || ch != h) emscripten_set_canvas_element_size(kCanvas, w, h);
    } else {
        canvas_.resize(w, h);
    }
}

void WebPage::step(bool draw) {
    if (bot_on_) bot_.before_frame(*game_);
    // Back on the GPU once a context that came back has its pictures again.
    if (gpu_lost_ && gl_ && gl_->started() && gl_->caught_up()) gpu_lost_ = false;
    const bool gpu = gl_ && gl_->started() && !gpu_lost_;
    if (gpu != on_gpu_) {
        on_gpu_ = gpu;
        page_drawing_on_gpu(gpu);
        // The software renderer's canvas did not see the frames the GPU drew.
        if (!gpu) soft_->redraw_all();
    }
    if (draw) size_surfaces();
    game_->canvas().attach(gpu ? static_cast<engine::Renderer*>(gl_.get()) : soft_.get());
    game_->canvas().set_enabled(draw);
    if (gpu) {
        int w = 0, h = 0;
        emscripten_get_canvas_element_size(kCanvas, &w, &h);
        gl_->set_output(w, h, ratio_);
    } else {
        soft_->set_output(draw ? canvas_.pixels() : nullptr, canvas_.width(), canvas_.height(), canvas_.width(),
                          ratio_);
    }
    // The frame shows the room the step began in: a room change takes effect after the drawing.
    const std::string shown = game_->room().name;
    game_->step();
    dialogs_->follow();
    if (draw) {
        drawn_room_ = shown;
        if (!gpu)
            for (const SoftRenderer::Rows& r : soft_->changed_rows()) canvas_.present(r.y0, r.y1);
        // A frame that waits for its pictures names its room once it is on the canvas.
        if (!gpu || gl_->shown()) say_room();
    }
    ++frame_;
}
