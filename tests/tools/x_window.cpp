// What a window manager or another program does to a window, for the window scripts under Xvfb
// (which run no window manager, and whose xdotool has no command for either):
//   x_window close WINDOW     asks it to close, as its title bar's close button does
//                             (a WM_DELETE_WINDOW message)
//   x_window destroy WINDOW   destroys it from outside
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "close") != 0 && std::strcmp(argv[1], "destroy") != 0)) {
        std::fprintf(stderr, "usage: x_window close|destroy WINDOW\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "x_window: cannot open the display\n");
        return 1;
    }
    const Window w = static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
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
