#pragma once
#include <SDL.h>

// The window taken away under the game, in any of the ways X11 knows:
//  - the X server closes the game's connection, as killing the window from outside does (xkill,
//    xdotool windowkill), or as the server's end does: Xlib calls its I/O error handler and,
//    when that returns, ends the process with exit code 1;
//  - another program destroys the window: the server says so with the window's DestroyNotify,
//    which SDL's event loop hands over whatever the game draws (a run waiting for a touch and a
//    hidden window draw nothing new, so no drawing call fails on the gone window), and any call
//    on it from then on fails with an X error, whose default handler ends the process with exit
//    code 1 too.
//
// After this, `lost` is what any of them runs, once, from inside the SDL call that found the
// window gone (never inside a game frame, which makes no call to the window system). Neither
// the window nor SDL's video may be used again: `lost` should do what a quit does with the
// game's own files and end the process itself. Every other X error goes on to SDL's handler as
// before. Nothing happens under a video driver other than X11's.
void on_display_lost(SDL_Window* window, void (*lost)());
// After the window was destroyed in the ordinary way: first waits for the X server to have
// taken that in, so that a window another program destroyed just before (its DestroyNotify not
// yet read) still ends with `lost` rather than with Xlib's exit code 1.
void stop_watching_display();
