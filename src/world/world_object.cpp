/*
 * Looks up the controller and the runner afresh on each call, so either may be missing.
 */
#include "world/world_object.h"

#include "boot/room_state.h"
#include "world/player.h"

double WorldObject::world_speed() const {
    const RoomState* c = controller();
    return c ? c->gamespeed : 0;
}

double WorldObject::runner_distance() const {
    const player* p = game().first<player>();
    return p ? distance_to(*p) : -1;
}
