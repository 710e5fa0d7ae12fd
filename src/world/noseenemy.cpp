/*
 * Steps both variants through rise: 0 waits, 1 comes up, and 2, for the winged one alone, flies
 * off. The creation height is kept in starty, so the mound stays on the ground while the body
 * climbs.
 */
#include "world/noseenemy.h"

#include "engine/json.h"

namespace {
constexpr double kFlyAwayFrom = 500;
}  // namespace

void noseenemy::on_create() {
    frame_speed = 0;
    rise = 0;
    type = 0;
    starty = y;
    sprite = sprite_named("senemy01_body");
    place_gate();
}

void noseenemy::behave() {
    if (type == 0) {
        sprite = sprite_named("senemy01_body");
    } else if (type == 1) {
        sprite = sprite_named("senemy02_body");
        frame_speed = 0.1;
    }
    const double d = runner_distance();
    if (d >= 0 && d < kTrigger && rise == 0) rise = 1;
    if (type == 0) {
        // The height is tested before the step: from 700, steps of 8 end at 636.
        if (rise == 1 && y > kRisenY)
            y -= 8;
        else
            rise = 0;
    }
    if (type == 1) {
        if (rise == 1) {
            y -= 2;
            // The flight starts in the same frame: from 700, y goes to 698 and then 688.
            if (y > kFlyAwayFrom) rise = 2;
        }
        if (rise == 2) y -= kFlyOffSpeed;
    }
}

// The mound is drawn over the body, so the body seems to come out of the ground.
void noseenemy::on_draw() {
    draw_self();
    game().canvas().sprite(sprite_named("senemy01_sand"), 0, x, starty);
}

void noseenemy::write_fields(engine::Json& j) const {
    write_enemy_fields(j);
    j.field("starty", starty);
}
