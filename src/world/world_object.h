#pragma once
#include "boot/object.h"

// What the objects that scroll with the world share.
class WorldObject : public Object {
protected:
    // The world's speed this frame, 0 without a controller.
    double world_speed() const;
    // The box distance to the runner, or a negative value when there is none.
    double runner_distance() const;
};
