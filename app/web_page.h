#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "bot/bot.h"
#include "boot/session.h"
#include "control/assembled_game.h"
#include "engine/atlas.h"
#include "engine/game.h"
#include "engine/run_time_text.h"
#include "platform/frame_pacer.h"
#include "platform/gl/gl_renderer.h"
#include "platform/input/input_script.h"
#include "platform/input/open_dialogs.h"
#include "platform/soft/soft_renderer.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_browser.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_dialogs.h"
#include "platform/web/web_pictures.h"
#include "platform/web/web_storage.h"
#include "platform/web/web_text.h"
#include "platform/web/web_world_table.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenKeyboardEvent;
struct EmscriptenVisibilityChangeEvent;
struct EmscriptenUiEvent;

// The game in a browser's page: the canvas, the page's events, and a frame loop on the
// browser's animation frames with the desktop's fixed step. One per page.
//
// The frames are drawn on the GPU through WebGL2 where the browser has it, and by the software
// renderer, the reference, where it has none or while its context is lost: then on a canvas laid
// over the GPU's, which touches go through. A context that comes back draws again once the
// pictures it held are readied anew.
class WebPage {
public:
    struct Setup {
        std::uint64_t seed = 1;
        bool bot = false;  // the game plays itself, as --bot has it (a test aid)
        // The room boot moves on to instead of the title, as --room has it (a test aid); one
        // the game does not have stops the start, as on the desktop.
        std::string room;
        // Frames 0 to frames - 1 run and then the page stands still on the last, as --frames
        // has it (a test aid, to compare the page's picture with the headless runner's); 0 runs on.
        std::int64_t frames = 0;
        // The density of the backdrops and glyph sheets the page fetched (its screen's pixel
        // ratio, rounded up): the only ones there are.
        int density = 1;
        // The world table's server, as the page's setting gives it (world_server_address());
        // empty: none is asked.
        std::string world;
    };
    // False with `error` set when the game cannot start (the assets are not there).
    bool start(const Setup& setup, std::string& error);

    // The page's calls: a dialog's answer, the browser's back gesture, and time to spare
    // between frames, `ms` of it, in which a picture not drawn yet may be decoded (true when
    // one was).
    void answer(int id, bool ok, std::string_view text) { dialogs_->answer(id, ok, text); }
    // The world table's server answered a request (status 0: no answer came).
    void world_answer(int id, int status, std::string_view body);
    void back();
    // The page's display may have changed size (the browser's bars, full screen) or its pixel
    // ratio (a zoom, another monitor).
    void follow_display();
    bool decode_ahead(double ms) { return on_gpu_ ? gl_->decode_ahead(ms) : soft_->decode_ahead(ms); }
    // The page goes away or out of sight: the game's state is written as at a quit.
    void save_now();

    static WebPage& the();

private:
    static int frame_callback(double time_ms, void* page);
    static int on_touch(int type, const EmscriptenTouchEvent* e, void* page);
    static int on_mouse(int type, const EmscriptenMouseEvent* e, void* page);
    static int on_key(int type, const EmscriptenKeyboardEvent* e, void* page);
    static int on_visibility(int type, const EmscriptenVisibilityChangeEvent* e, void* page);
    static int on_resize(int type, const EmscriptenUiEvent* e, void* page);
    static int on_context_lost(int type, const void* reserved, void* page);
    static int on_context_restored(int type, const void* reserved, void* page);

    bool frame(double now_ms);
    // Makes the WebGL2 context and the GPU renderer on the canvas, if the browser can.
    void start_gpu();
    // Sizes the drawing surfaces: the display's device pixels.
    void size_surfaces();
    bool started();
    void step(bool draw);
    void send(InputEvent e);
    void pointer(double css_x, double css_y, InputEvent::Type type);
    void release();  // the first touch point's held release
    void say_room();

    engine::Atlas atlas_;
    WebText text_;
    std::unique_ptr<engine::RunTimeText> run_time_text_;
    std::unique_ptr<WebStorage> storage_;
    std::unique_ptr<AssembledGame> assembled_;
    engine::Game* game_ = nullptr;
    Session* session_ = nullptr;
    std::unique_ptr<WebAudio> audio_;
    std::unique_ptr<SoftRenderer> soft_;
    WebPictures pictures_;
    std::unique_ptr<GlRenderer> gl_;
    std::intptr_t gl_context_ = 0;
    bool gpu_lost_ = false;  // the context is lost, or back but catching up
    bool on_gpu_ = false;    // which renderer draws the frames now
    std::unique_ptr<WebDialogs> dialogs_;
    OpenDialogs open_dialogs_;
    WebBrowser browser_;
    std::unique_ptr<WebWorldTable> world_;
    WebCanvas canvas_;
    Bot bot_;
    bool bot_on_ = false;
    std::int64_t frames_ = 0;  // Setup::frames
    std::int64_t frame_ = 0;
    std::string room_;        // the room the page last said it shows
    std::string drawn_room_;  // the room of the last frame drawn
    std::string boot_room_;   // the session's first room
    // As on the desktop, with a millisecond's grace: the browser's frame times wander by a
    // fraction of one around the screen's refresh.
    FramePacer pacer_{engine::kFrameSeconds, kMaxCatchUp, 0.001};
    bool hidden_ = false;
    bool turned_away_ = false;  // the page's turn screen was up
    bool started_ = false;      // the session has started: the save folder was in
    long finger_ = -1;          // the touch that is the first touch point, while it is down
    bool mouse_down_ = false, key_down_ = false;
    double pointer_x_ = 0, pointer_y_ = 0;  // where the pointer was last seen, display pixels
    double ratio_ = 1;                      // device pixels per display (CSS) pixel

    bool release_held_ = false;  // the first touch point's release waits for the page's new shape
};
