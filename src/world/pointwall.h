#pragma once
#include <span>

#include "world/world_object.h"

// The score gate behind every obstacle and enemy: a live runner passing it earns a point.
class pointwall : public WorldObject {
public:
    static constexpr const char* kind_name = "pointwall";

    void on_create() override;
    void on_update() override;
    void on_touch(engine::Instance& other) override;
    void on_leave_room() override { destroy(); }
    void on_draw() override {}
    std::span<const engine::KindId> touch_kinds() const override;
};
