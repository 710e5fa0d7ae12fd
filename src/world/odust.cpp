/*
 * Moves, turns and fades a puff each frame until it destroys itself, scrolling it with the world
 * while a controller exists.
 */
#include "world/odust.h"

#include "boot/room_state.h"
#include "engine/json.h"

void odust::on_create() {
    sprite = sprite_named("s_dust");
    frame_speed = 0;
    frame = random().integer(1);
}

void odust::on_update() {
    if (const RoomState* c = controller()) x -= c->gamespeed;
    if (way == 0) {
        wayangle -= 3;
        x -= 0.5;
        y -= 0.5;
    } else {
        wayangle += 3;
        x += 1;
        y -= 0.5;
    }
    angle = wayangle;
    alpha -= 0.03;
    // From an alpha of 1, the 34th update ends it.
    if (alpha <= 0) destroy();
}

void odust::write_fields(engine::Json& j) const { j.field("way", way).field("wayangle", wayangle); }
