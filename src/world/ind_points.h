#pragma once
#include <span>

#include "boot/room_state.h"
#include "world/world_object.h"

// A pickup: coin (0), sausage (1), owl power (2, which becomes 4 at once, and 4) or cactus
// power (3). The runner collects it by touching it.
class ind_points : public WorldObject {
public:
    static constexpr const char* kind_name = "ind_points";
    // Its types; the two powers' pickups carry the power they give.
    static constexpr double kCoin = 0, kSausage = 1, kOwlSoon = 2, kCactus = RoomState::kCactusPower,
                            kOwl = RoomState::kOwlPower;
    double type = 0;

    void on_create() override;
    void on_update() override;
    void on_touch(engine::Instance& other) override;
    void on_leave_room() override;
    std::span<const engine::KindId> touch_kinds() const override;
    void write_fields(engine::Json& out) const override;
};
