#pragma once
#include "boot/object.h"
#include "boot/room_state.h"

// What the objects that scroll with the world share.
class WorldObject : public Object {
protected:
    // The world's speed this frame, 0 without a controller. Every world object asks in every
    // update, so it is worked out here rather than through a call.
    double world_speed() const {
        const RoomState* c = ctrl();
        return c ? c->gamespeed : 0;
    }
    // The box distance to the runner, or a negative value when there is none.
    double runner_distance() const;
};
