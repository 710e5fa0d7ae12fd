#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <vector>

#include "app/frame_stats.h"
#include "app/dialog_view.h"
#include "app/front_ends.h"
#include "app/native_game.h"
#include "platform/frame_pacer.h"
#include "platform/sdl/display_loss.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_browser.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/window_input.h"
#include "platform/sdl/window_size.h"

namespace {
using engine::kFrameSeconds;
// How long before its time a frame is stepped and drawn: more than making one takes.
constexpr double kDrawAhead = 0.008;

// The monotonic clock in seconds, the one wait_until() sleeps by.
double now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec / 1e9;
}

// Sleeps until now() reaches `t`, in one sleep to that time: it wakes within the kernel's
// timer slack of it (a twentieth of a millisecond) when the machine is not busy. A chain of
// short sleeps that closed in on the time woke a dozen times a frame and cost more processor
// time than the waiting saved.
void wait_until(double t) {
    if (t <= now()) return;
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(t);
    ts.tv_nsec = static_cast<long>((t - static_cast<double>(ts.tv_sec)) * 1e9);
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

// Writes every input as the --input format has it, with the frame that applies it.
class Recorder {
public:
    bool open(const std::string& path, std::uint64_t seed) {
        out_.open(path, std::ios::binary | std::ios::trunc);
        if (out_) out_ << "# recorded by whisker-dash; replay with --headless --input\n0 seed " << seed << '\n';
        return static_cast<bool>(out_);
    }
    void add(const InputEvent& e) {
        if (out_.is_open()) out_ << format_event(e) << '\n';
    }
    void flush() {
        if (out_.is_open()) out_.flush();
    }

private:
    std::ofstream out_;
};

class Desktop {
public:
    explicit Desktop(const Options& o) : o_(o) {}
    int run();

private:
    void handle(const SDL_Event& ev);
    void send(InputEvent e);
    void toggle_fullscreen();
    // The pixels frames are drawn in: the window's own, or under --renderer auto its renderer's.
    void drawable(int& dw, int& dh) const;
    // The window's size in the coordinates its mouse events come in.
    void window_points(int& ww, int& wh) const;
    void follow_script_size(const engine::Display& before);
    void follow_window_size();
    bool step_frame(bool draw);
    // The files a session's end writes (the dump, the timings, the recording): 0, or 2 when one
    // could not be written.
    int finish_files();
    // The window system went away: what a quit does with the game's files, then the end.
    [[noreturn]] static void display_lost();
    static Desktop* running_;
    // What the files of a session that has ended came to, for a window found gone after them.
    static int ended_with_;

    const Options& o_;
    NativeGame native_;
    // The surface frames are drawn on: the window's own, or under --renderer auto a picture
    // of the window's size that goes up as a texture.
    SDL_Surface* output();
    void show();

    SDL_Window* window_ = nullptr;
    std::unique_ptr<WindowSize> size_;
    int seen_w_ = 0, seen_h_ = 0;  // the drawable size the game last heard of
    // The window's top-left corner of a window surface that SDL made bigger than the window.
    SDL_Surface* corner_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;  // only with --renderer auto
    SDL_Texture* frame_tex_ = nullptr;
    std::unique_ptr<Offscreen> picture_;  // the window's picture, under --renderer auto
    std::unique_ptr<SdlRenderer> renderer_;
    bool show_all_ = true;         // the window's pixels are to go up whole: it was uncovered or resized
    std::vector<SDL_Rect> rects_;  // the rows of the window to show
    std::unique_ptr<SdlAudio> audio_;
    SdlBrowser browser_;
    std::unique_ptr<DialogView> dialog_view_;
    std::unique_ptr<WindowInput> input_;
    Recorder recorder_;
    FrameStats stats_;
    std::int64_t frame_ = 0;
    bool quit_ = false;
};

void Desktop::send(InputEvent e) {
    e.frame = frame_;
    recorder_.add(e);
    apply_event(native_.game(), &native_.open_dialogs(), e);
}

// SDL's renderer draws in the sizes SDL has for the window; our own drawing goes by the window's
// real size, which SDL's can part from (see WindowSize).
void Desktop::drawable(int& dw, int& dh) const {
    if (sdl_)
        SDL_GetRendererOutputSize(sdl_, &dw, &dh);
    else
        size_->pixels(dw, dh);
    dw = std::max(dw, 1);
    dh = std::max(dh, 1);
}

void Desktop::window_points(int& ww, int& wh) const {
    if (sdl_)
        SDL_GetWindowSize(window_, &ww, &wh);
    else
        size_->points(ww, wh);
    ww = std::max(ww, 1);
    wh = std::max(wh, 1);
}

// A resize in the input script makes the window that size, so that the window shows the frames a
// headless run of the same script draws.
void Desktop::follow_script_size(const engine::Display& before) {
    const engine::Display& d = native_.game().display();
    if (d.width == before.width && d.height == before.height) return;
    int ww = 1, wh = 1, dw = 1, dh = 1;
    window_points(ww, wh);
    drawable(dw, dh);
    SDL_SetWindowSize(window_, d.width * ww / dw, d.height * wh / dh);
}

// A change of the window's size reaches the game as a resize. It is looked for after each round of
// events, not only at SDL's SIZE_CHANGED: the real size changes without one when a window manager
// grants fullscreen after SDL has already taken the window for the screen's size, and SDL sends
// one that is wrong when nothing grants it.
void Desktop::follow_window_size() {
    int w = 1, h = 1;
    drawable(w, h);
    if (w == seen_w_ && h == seen_h_) return;
    seen_w_ = w;
    seen_h_ = h;
    show_all_ = true;
    const engine::Display& d = native_.game().display();
    if (w == d.width && h == d.height) return;  // the game has it already: a script's resize
    InputEvent e;
    e.type = InputEvent::Type::resize;
    e.width = w;
    e.height = h;
    send(e);
}

void Desktop::handle(const SDL_Event& ev) {
    switch (input_->handle(ev, frame_)) {
        case WindowInput::Ask::quit: quit_ = true; break;
        case WindowInput::Ask::fullscreen: toggle_fullscreen(); break;
        case WindowInput::Ask::repaint: show_all_ = true; break;
        case WindowInput::Ask::nothing: break;
    }
}

// Where nothing can grant fullscreen the window stays as it is: asked all the same, SDL would
// take it for the screen's size (and its renderer would draw so).
void Desktop::toggle_fullscreen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (full || size_->can_go_fullscreen()) SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

SDL_Surface* Desktop::output() {
    if (!sdl_) {
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        if (!s) return nullptr;
        int w = 1, h = 1;
        drawable(w, h);
        w = std::min(w, s->w);
        h = std::min(h, s->h);
        if (w == s->w && h == s->h) return s;
        // SDL made the surface for a bigger window than there is: the window shows its top-left
        // corner, and the frame is drawn there at the window's size.
        if (!corner_ || corner_->pixels != s->pixels || corner_->w != w || corner_->h != h ||
            corner_->pitch != s->pitch) {
            SDL_FreeSurface(corner_);
            corner_ = SDL_CreateRGBSurfaceWithFormatFrom(s->pixels, w, h, s->format->BitsPerPixel, s->pitch,
                                                         s->format->format);
        }
        return corner_;
    }
    int w = 1, h = 1;
    drawable(w, h);
    if (!picture_ || picture_->width() != w || picture_->height() != h) picture_ = std::make_unique<Offscreen>(w, h);
    return picture_->ok() ? picture_->surface() : nullptr;
}

// Puts the frame just drawn on the window: the window's pixels go to the screen as they are, or
// with --renderer auto the picture goes up as a texture of the same size.
void Desktop::show() {
    if (!sdl_) {
        // Only the rows the frame drew changed; the rest of the window shows what it showed.
        if (show_all_) {
            show_all_ = false;
            SDL_UpdateWindowSurface(window_);
            return;
        }
        SDL_Surface* s = SDL_GetWindowSurface(window_);
        if (!s) return;
        rects_.clear();
        for (const SdlRenderer::Rows& r : renderer_->changed_rows()) rects_.push_back({0, r.y0, s->w, r.y1 - r.y0});
        if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
        return;
    }
    if (!picture_ || !picture_->ok()) return;
    const int w = picture_->width(), h = picture_->height();
    int tw = 0, th = 0;
    if (frame_tex_) SDL_QueryTexture(frame_tex_, nullptr, nullptr, &tw, &th);
    if (!frame_tex_ || tw != w || th != h) {
        if (frame_tex_) SDL_DestroyTexture(frame_tex_);
        frame_tex_ = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    }
    if (!frame_tex_) return;
    SDL_UpdateTexture(frame_tex_, nullptr, picture_->surface()->pixels, picture_->surface()->pitch);
    SDL_RenderCopy(sdl_, frame_tex_, nullptr, nullptr);
    SDL_RenderPresent(sdl_);
}

bool Desktop::step_frame(bool draw) {
    engine::Game& game = native_.game();
    const engine::Display before = game.display();
    // The world table's answers and a script's events go into the recording with the window's
    // own, as the lines that replay them.
    for (const InputEvent& e : native_.deliver_world_answers(frame_, false)) recorder_.add(e);
    native_.feed(frame_, [this](const InputEvent& e) { recorder_.add(e); });
    follow_script_size(before);
    const std::vector<std::string> shots = native_.pictures_at(frame_, o_.frames ? *o_.frames - 1 : -2);
    draw = draw || !shots.empty();
    game.canvas().set_enabled(draw);
    SDL_Surface* out = draw ? output() : nullptr;
    renderer_->set_output(out);
    game.step();
    if (DialogModel* open = native_.open_dialogs().shown(); open && out) dialog_view_->draw(*renderer_, *open, game);
    input_->follow_dialog();
    for (const std::string& file : shots)
        if (!save_png(out, file)) std::fprintf(stderr, "whisker-dash: cannot write %s\n", file.c_str());
    ++frame_;
    return !game.ended() && !(o_.frames && frame_ >= *o_.frames);
}

Desktop* Desktop::running_ = nullptr;
int Desktop::ended_with_ = 0;

int Desktop::finish_files() {
    std::string error;
    recorder_.flush();
    if (!native_.finish(error)) {
        std::fprintf(stderr, "whisker-dash: %s\n", error.c_str());
        return 2;
    }
    if (!o_.stats.empty() && !stats_.write(o_.stats))
        std::fprintf(stderr, "whisker-dash: cannot write %s\n", o_.stats.c_str());
    return 0;
}

// Called from inside Xlib or SDL's event loop, between frames or while the window is taken down
// at the end: the game's state is whole, but nothing of the window or of SDL may be used again,
// so the process ends here, without the cleanup that would.
void Desktop::display_lost() {
    int code = ended_with_;
    if (Desktop* d = running_) {
        d->native_.save_now();
        code = d->finish_files();
    }
    std::fflush(nullptr);
    std::_Exit(code);
}

int Desktop::run() {
    std::string error;
    catch_quit_signals();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr,
                     "whisker-dash: there is no display to open a window on (%s); run it headless instead: "
                     "whisker-dash --headless --frames 600 --screenshot shot.png\n",
                     SDL_GetError());
        return 2;
    }
    if (!native_.prepare(o_, error)) {
        std::fprintf(stderr, "whisker-dash: %s\n", error.c_str());
        return 2;
    }
    if (!o_.record.empty() && !recorder_.open(o_.record, native_.seed())) {
        std::fprintf(stderr, "whisker-dash: cannot write the recording %s\n", o_.record.c_str());
        return 2;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Our pixels go straight to the window (X11 shared memory), not through an OpenGL
    // framebuffer, which on a machine without a GPU means a software GL in many threads.
    if (o_.renderer == "software") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow("Whisker Dash", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o_.display_w,
                               o_.display_h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ && o_.renderer == "auto") sdl_ = SDL_CreateRenderer(window_, -1, 0);
    if (!window_ || (o_.renderer == "auto" && !sdl_) || (!sdl_ && !SDL_GetWindowSurface(window_))) {
        std::fprintf(stderr, "whisker-dash: cannot open a window (%s)\n", SDL_GetError());
        return 2;
    }
    // From here a window killed from outside ends the game as a quit does.
    running_ = this;
    on_display_lost(window_, display_lost);
    size_ = std::make_unique<WindowSize>(window_);
    engine::Game& game = native_.game();
    drawable(seen_w_, seen_h_);
    game.display().width = seen_w_;
    game.display().height = seen_h_;
    renderer_ = std::make_unique<SdlRenderer>(native_.atlas());
    game.canvas().attach(renderer_.get());
    audio_ = std::make_unique<SdlAudio>(find_assets(o_.assets));
    game.audio().attach(audio_.get());
    game.attach_browser(&browser_);
    dialog_view_ = std::make_unique<DialogView>(native_.atlas());
    input_ = std::make_unique<WindowInput>(
        WindowInput::Geometry{[this](int& w, int& h) { window_points(w, h); },
                              [this](int& w, int& h) { drawable(w, h); },
                              [this](int& w, int& h) { SDL_GetWindowSize(window_, &w, &h); }},
        native_.open_dialogs(),
        WindowInput::DialogPlace{[this](const DialogModel& m) { return dialog_view_->layout(m, native_.game()); },
                                 &dialog_view_->style()},
        [this](InputEvent e) { send(std::move(e)); });
    // SDL starts text input with the window; it runs only while the game asks for text.
    SDL_StopTextInput();

    if (o_.frames) stats_.reserve(static_cast<std::size_t>(*o_.frames));
    native_.session().start();
    // A frame is made a little ahead of its time and shown at it, so how long it takes to make
    // does not move it on the screen.
    FramePacer pacer(kFrameSeconds, kMaxCatchUp, kDrawAhead);
    pacer.restart(now() + kFrameSeconds);
    bool running = true;
    while (running && !quit_) {
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) handle(ev);
        follow_window_size();
        if (quit_signalled()) quit_ = true;
        if (quit_) break;
        if (input_->paused()) {
            // Nothing runs while the window is away, and its return brings no burst of frames.
            SDL_WaitEventTimeout(nullptr, 100);
            pacer.restart(now() + kFrameSeconds);
            continue;
        }
        const int due = pacer.due(now());
        if (due == 0) {
            wait_until(*pacer.next() - kDrawAhead);
            continue;
        }
        // After a stall the frames whose time has gone are run undrawn, the last one drawn.
        for (int i = 1; running && i < due; ++i) {
            stats_.begin_frame();
            running = step_frame(false);
            stats_.end_frame();
        }
        if (!running) break;
        const double show_at = *pacer.next() - kFrameSeconds;
        stats_.begin_frame();
        running = step_frame(true);
        wait_until(show_at);
        show();
        stats_.end_frame();
    }
    // A quit saves: the close button, a signal, the exit question's yes (the game ended). The end
    // of --frames is a plain stop.
    if (quit_ || game.ended()) native_.save_now();
    const int code = finish_files();
    // The files are written: a window found gone from here on (destroyed from outside just as
    // the game ended) only ends the process with their code.
    running_ = nullptr;
    ended_with_ = code;
    if (code != 0) {
        stop_watching_display();
        return code;
    }
    game.audio().attach(nullptr);
    game.canvas().attach(nullptr);
    game.attach_browser(nullptr);
    renderer_.reset();
    audio_.reset();
    if (frame_tex_) SDL_DestroyTexture(frame_tex_);
    if (sdl_) SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(corner_);
    size_.reset();
    SDL_DestroyWindow(window_);
    stop_watching_display();
    SDL_Quit();
    return 0;
}
}  // namespace

int run_desktop(const Options& o) {
    Desktop d(o);
    return d.run();
}
