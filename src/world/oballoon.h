#pragma once
#include "world/world_object.h"

// The balloon a balloon cactus lets go: it drifts up ever faster and away.
class oballoon : public WorldObject {
public:
    static constexpr const char* kind_name = "oballoon";
    double upseed = 0.01;

    void on_create() override;
    void on_update() override;
    void on_leave_room() override { destroy(); }
    void write_fields(engine::Json& out) const override;
};
