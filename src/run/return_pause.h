#pragma once
#include "boot/object.h"

class RoomState;

// A run the player comes back to (from a hidden tab, a minimised or unfocused window) waits for
// them: everything in it stays where it was under a "tap to go on" until the next touch, which
// only lets it go on. While a dialog is open the room runs under it, as ever, and outside a run
// nothing waits.
class return_pause : public Object {
public:
    static constexpr const char* kind_name = "return_pause";

    void on_create() override;
    // Runs only once the room goes on again: the wait is over.
    void on_update() override;
    void on_draw() override;
};

// Called by the run room's controller every frame: on a return while the run is being played,
// holds the room and puts up the overlay.
void wait_on_return(RoomState& c);
