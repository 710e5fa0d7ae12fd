#pragma once
#include <span>

#include "world/world_object.h"

// What the four enemies share: their trigger state and variant, scrolling with the world before
// their own steps, giving way to blocks, and leaving with the room's edge.
class Enemy : public WorldObject {
public:
    double rise = 0, type = 0;

    void on_update() final;
    void on_touch(engine::Instance&) override { destroy(); }
    void on_leave_room() override { destroy(); }
    std::span<const engine::KindId> touch_kinds() const override;

protected:
    virtual void behave() = 0;
    // Creates the score gate behind the spawn point, as every obstacle does.
    void place_gate();
    void write_enemy_fields(engine::Json& out) const;
};
