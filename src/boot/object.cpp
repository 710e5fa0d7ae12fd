/*
 * Gives game objects their controller look-up and a one-shot sound effect.
 */
#include "boot/object.h"

#include "control/control.h"

control* Object::ctrl() const { return game().first<control>(); }

void Object::sfx(std::string_view sound, int priority) const {
    if (global().audio > 0.5) game().audio().play(sound, priority, false);
}
