#pragma once
#include "boot/object.h"

class RoomState;

// The four parallax layers of the outdoor rooms, scrolling at a quarter of the world speed and
// less for the farther layers.
class background_object : public Object {
public:
    static constexpr const char* kind_name = "background_object";
    double gameworld = 0;

    void on_create() override;
    void on_update() override;
    void on_draw() override;
    void write_fields(engine::Json& out) const override;
};

// The controller's part of the backdrop: the ground strip outdoors, the drifting pattern in the
// menu rooms, and the shop's floor.
void draw_room_backdrop(const RoomState& c);
