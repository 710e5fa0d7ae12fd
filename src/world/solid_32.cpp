/*
 * Hidden ground that the runner and the falling cactus find through would_touch.
 */
#include "world/solid_32.h"

void solid_32::on_create() {
    sprite = sprite_named("solid_32");
    frame_speed = 0;
    visible = false;
}
