/*
 * Scrolls with the world and climbs by a growing step: 0.01, then 0.11, then 0.21.
 */
#include "world/oballoon.h"

#include "engine/json.h"

void oballoon::on_create() {
    upseed = 0.01;
    sprite = sprite_named("s_balloon");
}

void oballoon::on_update() {
    x -= world_speed();
    y -= upseed;
    upseed += 0.1;
}

void oballoon::write_fields(engine::Json& j) const { j.field("upseed", upseed); }
