#pragma once
#include <functional>
#include <string>

#include "platform/input/input_script.h"
#include "platform/input/open_dialogs.h"

// The game's dialogs as HTML overlays over the canvas, with a real text input, so that a
// phone's own keyboard, autocorrect and input methods work. The open requests are kept as the
// desktop keeps them; an answer becomes the event a script's answer line is, and goes into the
// game the same way.
class WebDialogs {
public:
    using Send = std::function<void(InputEvent)>;
    WebDialogs(OpenDialogs& open, Send send) : open_(open), send_(std::move(send)) {}

    // After each frame: shows the request the game has open, or takes the overlay away.
    void follow();
    // The page's answer to the overlay with this id; one that is no longer shown is let go.
    void answer(int id, bool ok, std::string_view text);
    // The back key or the browser's back gesture while a dialog is up: cancel, or no.
    bool cancel_shown();
    bool shown() const { return shown_ >= 0; }

private:
    OpenDialogs& open_;
    Send send_;
    int shown_ = -1;  // the id of the request on the page
};
