#pragma once
#include <span>

#include "world/world_object.h"

// A hazard: spikes or a cactus. It takes the runner's hit point and brings its own score gate.
class killall : public WorldObject {
public:
    static constexpr const char* kind_name = "killall";
    double type = 0;

    void on_create() override;
    void on_update() override;
    void on_touch(engine::Instance& other) override;
    void on_leave_room() override { destroy(); }
    std::span<const engine::KindId> touch_kinds() const override;
    void write_fields(engine::Json& out) const override;
};
