/*
 * Scrolls a pickup with the world and turns the runner's touch into points, a sausage count or a
 * power. A power is split in two: the room state holds which one it is and its counter, and the
 * runner is marked as powered.
 */
#include "world/ind_points.h"

#include "boot/room_state.h"
#include "engine/json.h"
#include "world/player.h"

namespace {
constexpr double kStayAhead = 150;  // a pickup this far ahead of the runner outlives leaving the room
}  // namespace

void ind_points::on_create() {
    sprite = sprite_named("s_pickups");
    type = 0;
    frame_speed = 0;
}

void ind_points::on_update() {
    x -= world_speed();
    frame = type;
    // The frame was set above, so a type 2 owl shows frame 2 in this update and frame 4 from the
    // next.
    if (type == kOwlSoon) type = kOwl;
}

std::span<const engine::KindId> ind_points::touch_kinds() const {
    static const engine::KindId kinds[] = {engine::kind_of<player>()};
    return kinds;
}

void ind_points::on_touch(engine::Instance& other) {
    auto& runner = static_cast<player&>(other);
    // A dead runner collects nothing and the pickup stays.
    if (runner.dead == 1) return;
    RoomState* c = controller();
    if (type == kCoin) {
        global().points += 2;
        sfx("sfx_item", 1);
    } else if (type == kSausage) {
        global().points += 5;
        if (c) c->sausages += 1;
        sfx("sfx_item", 1);
    } else if (type == kCactus || type == kOwl) {
        if (c) {
            c->powerup = type;
            c->pcounter = 0;
        }
        runner.powerupped = 1;
        runner.blink = 0;
        runner.frame = 0;
        sfx(type == kOwl ? "sfx_owl01" : "sfx_item", 1);
    }
    destroy();
}

void ind_points::on_leave_room() {
    const player* p = game().first<player>();
    // With the runner at 640, a pickup at 790 or beyond is kept; without a runner it goes.
    if (!p || x - kStayAhead < p->x) destroy();
}

void ind_points::write_fields(engine::Json& j) const { j.field("type", type); }
