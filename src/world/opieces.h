#pragma once
#include "world/world_object.h"

// A chip of a smashed block: thrown up, it spins one way then the other and falls out of the room.
class opieces : public WorldObject {
public:
    static constexpr const char* kind_name = "opieces";
    double wayangle = 0, vsp = 0, grav = 0.3;

    void on_create() override;
    void on_update() override;
    void on_leave_room() override { destroy(); }
    void write_fields(engine::Json& out) const override;
};
