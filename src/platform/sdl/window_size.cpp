#include "platform/sdl/window_size.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>

namespace {
int ignore_error(Display*, XErrorEvent*) { return 0; }

// The atoms of a window's property of atoms or windows (at most `max`), none when it has none.
int read_ids(Display* d, Window w, Atom property, Atom type, unsigned long* out, int max) {
    Atom got_type = None;
    int format = 0;
    unsigned long n = 0, left = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(d, w, property, 0, max, False, type, &got_type, &format, &n, &left, &data);
    int count = 0;
    if (status == Success && data && got_type == type && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const auto* items = reinterpret_cast<const unsigned long*>(data);
        count = static_cast<int>(std::min<unsigned long>(n, static_cast<unsigned long>(max)));
        std::copy(items, items + count, out);
    }
    if (data) XFree(data);
    return count;
}
}  // namespace

WindowSize::WindowSize(SDL_Window* window) : window_(window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XWindowAttributes a{};
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &a)) return;
    display_ = info.info.x11.display;
    xwindow_ = info.info.x11.window;
    w_ = a.width;
    h_ = a.height;
    // SDL asks the server for the window's structure events and hands each X event on as it
    // reads it while SDL_SYSWMEVENT is on; the game's own loop skips them.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(x_event, this);
}

WindowSize::~WindowSize() {
    if (display_) SDL_DelEventWatch(x_event, this);
}

int WindowSize::x_event(void* self, SDL_Event* ev) {
    auto* me = static_cast<WindowSize*>(self);
    if (ev->type != SDL_SYSWMEVENT || !ev->syswm.msg || ev->syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
    const XEvent& x = ev->syswm.msg->msg.x11.event;
    if (x.type == ConfigureNotify && x.xconfigure.window == me->xwindow_) {
        me->w_ = x.xconfigure.width;
        me->h_ = x.xconfigure.height;
    }
    return 0;
}

void WindowSize::pixels(int& w, int& h) const {
    if (display_) {
        w = w_;
        h = h_;
    } else {
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    }
}

void WindowSize::points(int& w, int& h) const {
    if (display_) {
        w = w_;
        h = h_;
    } else {
        SDL_GetWindowSize(window_, &w, &h);
    }
}

bool WindowSize::can_go_fullscreen() const {
    if (!display_) return true;
    // The manager names a window of its own on the root and on that window itself; a name left
    // behind by one that has gone names a window that is no more, whose error is kept from
    // ending the process.
    Display* d = display_;
    const Window root = DefaultRootWindow(d);
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    const Atom supported = XInternAtom(d, "_NET_SUPPORTED", False);
    const Atom fullscreen = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
    constexpr int kMaxSupported = 1024;
    unsigned long wm = 0, self = 0, atoms[kMaxSupported];
    if (read_ids(d, root, check, XA_WINDOW, &wm, 1) != 1) return false;
    XSync(d, False);
    const XErrorHandler before = XSetErrorHandler(ignore_error);
    const bool alive = read_ids(d, wm, check, XA_WINDOW, &self, 1) == 1 && self == wm;
    XSync(d, False);
    XSetErrorHandler(before);
    if (!alive) return false;
    const int n = read_ids(d, root, supported, XA_ATOM, atoms, kMaxSupported);
    return std::find(atoms, atoms + n, fullscreen) != atoms + n;
}
