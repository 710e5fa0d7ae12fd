#include "world/world_object.h"

#include "run/control.h"
#include "world/player.h"

double WorldObject::world_speed() const {
    const control* c = ctrl();
    return c ? c->gamespeed : 0;
}

double WorldObject::runner_distance() const {
    const player* p = game().first<player>();
    return p ? distance_to(*p) : -1;
}
