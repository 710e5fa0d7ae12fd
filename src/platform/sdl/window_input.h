#pragma once
#include <SDL.h>

#include <cstdint>
#include <functional>

#include "platform/dialog_layout.h"
#include "platform/input/input_script.h"
#include "platform/input/open_dialogs.h"
#include "platform/sdl/dialog_input.h"

// The window's events as the game's input, the one place SDL's events are read: the mouse and
// fingers are the first touch point, Escape and Backspace the back key, Space and Up a jump at
// the pointer; the window hidden, minimised or out of focus pauses the game, and its return is
// told to it. While a dialog is open every key, click and touch is the dialog's and the game
// sees none of them. What the game is told goes out as the input events an input script holds,
// so a recording of them replays headless.
class WindowInput {
public:
    // What the window measures by: its size in the points mouse events come in and in the
    // display pixels frames are drawn in; fingers come as shares of SDL's own window size.
    struct Geometry {
        std::function<void(int&w, int&h)> points, pixels, finger_space;
    };
    // Where the open dialog stands and how it looks, to find what a click lands on.
    struct DialogPlace {
        std::function<DialogLayout(const DialogModel&)> layout;
        const DialogStyle* style = nullptr;
    };
    // What an event asks of the window itself.
    enum class Ask { nothing, quit, fullscreen, repaint };

    WindowInput(Geometry geometry, OpenDialogs& dialogs, DialogPlace place, std::function<void(InputEvent)> send)
        : geometry_(std::move(geometry)), dialogs_(dialogs), place_(std::move(place)), send_(std::move(send)) {}

    // One event, before frame `frame` runs (a caret's blink starts again from it).
    Ask handle(const SDL_Event& ev, std::int64_t frame);
    // After each frame: a dialog that came up lifts the finger the game still saw held, and text
    // input runs only while a text request is shown, telling an input method where its field is.
    void follow_dialog();
    bool paused() const { return paused_; }

private:
    void to_display(double wx, double wy, double& x, double& y) const;
    void pointer(double wx, double wy, InputEvent::Type type);
    void send(InputEvent::Type type);
    bool dialog_event(const SDL_Event& ev, std::int64_t frame);
    void answer(const DialogModel& m, DialogAnswer a);

    Geometry geometry_;
    OpenDialogs& dialogs_;
    DialogPlace place_;
    std::function<void(InputEvent)> send_;
    DialogInput dialog_input_;
    int typing_for_ = -1;  // the text request that text input runs for
    SDL_Rect typing_rect_{};
    bool paused_ = false, touch_down_ = false;
};
