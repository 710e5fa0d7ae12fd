/*
 * Returns -1 without a runner, so callers must test for d >= 0.
 */
#include "world/world_object.h"

#include "world/player.h"

double WorldObject::runner_distance() const {
    const player* p = game().first<player>();
    return p ? distance_to(*p) : -1;
}
