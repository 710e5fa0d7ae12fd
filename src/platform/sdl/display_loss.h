#pragma once
#include <SDL.h>

// The window taken away under the game, in either of the two ways X11 knows:
//  - the X server closes the game's connection, as killing the window from outside does (xkill,
//    xdotool windowkill), or as the server's end does: Xlib calls its I/O error handler and,
//    when that returns, ends the process with exit code 1;
//  - another program destroys the window: the next drawing on it fails with an X error, whose
//    default handler ends the process with exit code 1 too.
//
// After this, `lost` is what either runs, once, from inside the SDL call that found the window
// gone (never inside a game frame, which makes no call to the window system). Neither the
// window nor SDL's video may be used again: `lost` should do what a quit does with the game's
// own files and end the process itself. Every other X error goes on to SDL's handler as before.
// Nothing happens under a video driver other than X11's.
void on_display_lost(SDL_Window* window, void (*lost)());
// Before the window is destroyed in the ordinary way.
void stop_watching_display();
