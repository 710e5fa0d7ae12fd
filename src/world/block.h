#pragma once
#include <span>
#include <string>

#include "world/world_object.h"

// A stone obstacle. It scrolls with the world, takes the runner's hit point (or is smashed under
// the cactus power) and brings its own score gate.
class block : public WorldObject {
public:
    static constexpr const char* kind_name = "block";
    double type = 0;
    std::string typerial;

    void on_create() override;
    void on_update() override;
    void on_touch(engine::Instance& other) override;
    void on_leave_room() override { destroy(); }
    std::span<const engine::KindId> touch_kinds() const override;
    void write_fields(engine::Json& out) const override;

    // A stone block shows the sprite of its shape; any other keeps the plain one.
    void apply_sprite_rule();
};
