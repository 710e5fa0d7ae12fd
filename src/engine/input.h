#pragma once
#include "engine/port_fit.h"

namespace engine {

class InputJournal;

// The first touch point and the back key. A front end reports events as they come, in display
// pixels; the engine takes a snapshot at the start of every frame, and the game reads only the
// snapshot, with the pointer in room coordinates.
//
// A press is held in the frame it is first seen, even when it was let go before that frame (a
// tap-to-click, a quick tap): its release then comes in the next frame, so an instant tap plays
// as a touch held for one frame. Ups and downs after that press and before its frame fold into
// it: the touch goes on, or ends in the next frame.
class Input {
public:
    // Front end side.
    void touch_down(double px, double py);
    void touch_move(double px, double py);
    void touch_up();
    void back_key();
    // The window or the page is back in sight after it was hidden, minimised or unfocused.
    void came_back();
    // Every event above is also written down there, as it comes.
    void keep_journal(InputJournal* journal) { journal_ = journal; }
    // Whether the touch is down now, whatever the last snapshot saw.
    bool down() const { return live_held_; }

    // Engine side: freezes what happened since the last frame. A display pixel is taken as the
    // point of the view drawn there: the view fills the port, which stands on the display where
    // `shown` puts it.
    void snapshot(double view_x, double view_y, double view_w, double view_h, const PortFit& shown);
    // The touch of this snapshot is kept from the game, held, moved and let go, as if it never
    // came down: a touch that only wakes the game does nothing else.
    void withhold_touch();

    // Game side.
    bool held() const { return held_; }
    bool pressed() const { return pressed_; }
    bool released() const { return released_; }
    bool back() const { return back_; }
    // Whether the game came back in sight since the last frame.
    bool returned() const { return returned_; }
    double x() const { return x_; }
    double y() const { return y_; }
    // The pointer in display pixels, as the front end last reported it: what a recording of a
    // run writes.
    double display_x() const { return px_; }
    double display_y() const { return py_; }

private:
    bool live_held_ = false, pending_press_ = false, pending_release_ = false, pending_back_ = false;
    bool pending_return_ = false, returned_ = false;
    bool withheld_ = false;  // the touch under way is the game's to never see
    // The press of the last snapshot was already let go: its release belongs to the next one.
    bool release_owed_ = false;
    double px_ = 0, py_ = 0;
    bool held_ = false, pressed_ = false, released_ = false, back_ = false;
    double x_ = 0, y_ = 0;
    InputJournal* journal_ = nullptr;
};

}  // namespace engine
