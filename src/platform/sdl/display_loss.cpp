#include "platform/sdl/display_loss.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {
void (*g_lost)() = nullptr;
Display* g_display = nullptr;
Window g_window = 0;
XErrorHandler g_before = nullptr;
XIOErrorHandler g_io_before = nullptr;
bool g_watching = false;

void window_lost() {
    void (*lost)() = g_lost;
    g_lost = nullptr;  // once: whatever it does, it does not come back here
    if (lost) lost();
}

int connection_lost(Display*) {
    window_lost();
    return 0;  // Xlib ends the process
}

int x_error(Display* d, XErrorEvent* e) {
    const bool ours_gone =
        (e->error_code == BadWindow || e->error_code == BadDrawable) && e->resourceid == g_window && g_window != 0;
    if (ours_gone && g_lost) {
        window_lost();
        return 0;
    }
    return g_before ? g_before(d, e) : 0;
}

// Sees every X event as SDL reads it, before it is queued.
int x_event(void*, SDL_Event* ev) {
    if (ev->type != SDL_SYSWMEVENT || !ev->syswm.msg || ev->syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
    const XEvent& x = ev->syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && x.xdestroywindow.window == g_window && g_window != 0) window_lost();
    return 0;
}
}  // namespace

void on_display_lost(SDL_Window* window, void (*lost)()) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    g_lost = lost;
    g_display = info.info.x11.display;
    g_window = info.info.x11.window;
    g_watching = true;
    g_io_before = XSetIOErrorHandler(connection_lost);
    // SDL's own handler stays behind ours for every other error (SDL swaps in handlers of its own
    // around a few calls and puts back whichever it found).
    g_before = XSetErrorHandler(x_error);
    // SDL asks the server for the window's structure events (its DestroyNotify among them) and
    // hands each X event on only while SDL_SYSWMEVENT is on; the game's own loop skips them.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(x_event, nullptr);
}

void stop_watching_display() {
    if (!g_watching) return;
    XSync(g_display, False);
    g_watching = false;
    g_lost = nullptr;
    g_window = 0;
    SDL_DelEventWatch(x_event, nullptr);
    XSetIOErrorHandler(g_io_before);
    XSetErrorHandler(g_before);
}
