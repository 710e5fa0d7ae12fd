#include "platform/sdl/display_loss.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {
void (*g_lost)() = nullptr;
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
}  // namespace

void on_display_lost(SDL_Window* window, void (*lost)()) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    g_lost = lost;
    g_window = info.info.x11.window;
    g_watching = true;
    g_io_before = XSetIOErrorHandler(connection_lost);
    // SDL's own handler stays behind ours for every other error (SDL swaps in handlers of its own
    // around a few calls and puts back whichever it found).
    g_before = XSetErrorHandler(x_error);
}

void stop_watching_display() {
    if (!g_watching) return;
    g_watching = false;
    g_lost = nullptr;
    g_window = 0;
    XSetIOErrorHandler(g_io_before);
    XSetErrorHandler(g_before);
}
