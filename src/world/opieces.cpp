/*
 * Throws a chip up and lets gravity turn it down. The spin follows vsp and reverses at -3: at -6.7
 * the angle grows by 3.7.
 */
#include "world/opieces.h"

#include "engine/json.h"

void opieces::on_create() {
    vsp = random().choose({-7.0, -5.0});
    grav = 0.3;
    sprite = sprite_named("s_pieces");
    frame_speed = 0;
    frame = random().integer(4);
}

void opieces::on_update() {
    if (vsp < 10) vsp += grav;
    y += vsp;
    x -= world_speed() + 2;
    wayangle -= 3 + vsp;
    angle = wayangle;
}

void opieces::write_fields(engine::Json& j) const {
    j.field("wayangle", wayangle).field("vsp", vsp).field("grav", grav);
}
