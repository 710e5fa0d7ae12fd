#pragma once
#include <SDL.h>

struct _XDisplay;

// The window's size as the window system has it, which SDL's own can part from for good: SDL
// takes a window it asks to go fullscreen for the screen's size at once, and when nothing grants
// that (no window manager runs, or it does not do it) the X window stays as it was, showing only
// the top-left corner of a picture of SDL's size; SDL's sizes stay wrong even after it leaves
// fullscreen again. Under X11 the size is followed from the window's own ConfigureNotify events,
// which every change of its size brings; under any other video driver it is SDL's.
class WindowSize {
public:
    explicit WindowSize(SDL_Window* window);
    ~WindowSize();
    WindowSize(const WindowSize&) = delete;
    WindowSize& operator=(const WindowSize&) = delete;

    // In pixels.
    void pixels(int& w, int& h) const;
    // In the window's own coordinates, a mouse event's (under X11 these are its pixels).
    void points(int& w, int& h) const;
    // Whether fullscreen can be granted: under X11 only a window manager that does fullscreen
    // (as EWMH has it) grants it, so with none running asking for it only misleads SDL.
    bool can_go_fullscreen() const;

private:
    static int x_event(void* self, SDL_Event* ev);

    SDL_Window* window_;
    _XDisplay* display_ = nullptr;  // under X11
    unsigned long xwindow_ = 0;
    int w_ = 0, h_ = 0;
};
