/*
 * Reaches the room's controller through the game and gates sound effects on the global switch.
 */
#include "boot/object.h"

#include "boot/room_state.h"

RoomState* Object::controller() const { return RoomState::of(game()); }

void Object::sfx(std::string_view sound, int priority) const {
    if (global().audio > 0.5) game().audio().play(sound, priority, false);
}
