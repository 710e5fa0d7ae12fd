// What a window manager or another program does to a window, and what a window shows, for the
// window scripts under Xvfb (which run no window manager, and whose xdotool has no command for
// any of these):
//   x_window close WINDOW     asks it to close, as its title bar's close button does
//                             (a WM_DELETE_WINDOW message)
//   x_window destroy WINDOW   destroys it from outside
//   x_window same WINDOW PICTURE SHOT
//                             writes what the window shows as the PNG SHOT and exits 0 when that is
//                             the PNG PICTURE, pixel for pixel at its size (1 when it is not)
//   x_window lazy-wm          until it is killed, stands as a window manager that says it does
//                             fullscreen (as EWMH has it) and never does: it manages no window
#include <SDL.h>
#include <SDL_image.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {
int usage() {
    std::fprintf(stderr, "usage: x_window close|destroy WINDOW | same WINDOW PICTURE SHOT | lazy-wm\n");
    return 2;
}

int same(Display* d, Window w, const char* picture, const char* shot) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(d, w, &a)) return std::fprintf(stderr, "x_window: no window %lu\n", w), 1;
    XImage* shown =
        XGetImage(d, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
    if (!shown) return std::fprintf(stderr, "x_window: cannot read the window\n"), 1;
    SDL_Surface* got = SDL_CreateRGBSurfaceWithFormat(0, a.width, a.height, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < a.height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(got->pixels) + y * got->pitch);
        for (int x = 0; x < a.width; ++x) {
            const unsigned long p = XGetPixel(shown, x, y);
            const auto channel = [p](unsigned long mask) {
                int shift = 0;
                while (mask && !(mask & 1)) mask >>= 1, ++shift;
                return static_cast<Uint32>(((p >> shift) & mask) * 255 / (mask ? mask : 1));
            };
            row[x] = 0xff000000u | channel(shown->red_mask) << 16 | channel(shown->green_mask) << 8 |
                     channel(shown->blue_mask);
        }
    }
    XDestroyImage(shown);
    IMG_SavePNG(got, shot);
    SDL_Surface* loaded = IMG_Load(picture);
    SDL_Surface* want = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    int code = 0;
    if (!want) {
        std::fprintf(stderr, "x_window: cannot read %s\n", picture);
        code = 1;
    } else if (want->w != got->w || want->h != got->h) {
        std::printf("the window is %dx%d and shows a picture of its own; the picture is %dx%d\n", got->w, got->h,
                    want->w, want->h);
        code = 1;
    } else {
        long differ = 0;
        for (int y = 0; y < got->h; ++y)
            for (int x = 0; x < got->w; ++x) {
                const auto at = [x, y](const SDL_Surface* s) {
                    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] &
                           0xffffffu;
                };
                differ += at(got) != at(want);
            }
        if (differ) std::printf("%ld of the window's %dx%d pixels are not the picture's\n", differ, got->w, got->h);
        code = differ ? 1 : 0;
    }
    SDL_FreeSurface(want);
    SDL_FreeSurface(loaded);
    SDL_FreeSurface(got);
    return code;
}

// A window of its own named on the root and on itself, and fullscreen among what it supports: all
// a program looks at to know a window manager does fullscreen.
int lazy_wm(Display* d) {
    const Window root = DefaultRootWindow(d);
    const Window own = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    Atom supported[] = {XInternAtom(d, "_NET_WM_STATE", False), XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False)};
    for (const Window w : {root, own})
        XChangeProperty(d, w, check, XA_WINDOW, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&own), 1);
    XChangeProperty(d, root, XInternAtom(d, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(supported), 2);
    XSync(d, False);
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) pause();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const bool one_window = std::strcmp(argv[1], "close") == 0 || std::strcmp(argv[1], "destroy") == 0;
    const bool compare = std::strcmp(argv[1], "same") == 0;
    const bool wm = std::strcmp(argv[1], "lazy-wm") == 0;
    if ((one_window && argc != 3) || (compare && argc != 5) || (wm && argc != 2) || !(one_window || compare || wm))
        return usage();
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "x_window: cannot open the display\n");
        return 1;
    }
    if (wm) return lazy_wm(d);
    const Window w = static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
    if (compare) {
        const int code = same(d, w, argv[3], argv[4]);
        XCloseDisplay(d);
        return code;
    }
    if (std::strcmp(argv[1], "destroy") == 0) {
        XDestroyWindow(d, w);
    } else {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, w, False, NoEventMask, &e);
    }
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}
