/*
 * Answers two questions for the runner from constant tables, keeping no state: which sprite and
 * speed suit a power and action, and how an owl's angle sets its next tilt step and flap speed.
 */
#include "world/runner_rules.h"

#include <array>

#include "boot/room_state.h"

namespace {
constexpr double kNone = RoomState::kNoPower, kCactus = RoomState::kCactusPower, kOwl = RoomState::kOwlPower,
                 kFat = RoomState::kFatPower;
struct LookRow {
    double powerup;
    RunnerLook idle, walk, jump;
};
constexpr std::array<LookRow, 4> kLooks{{
    {kNone, {"s_player_idle", 0, false}, {"s_player_walk", 0.14, false}, {"s_player_jump", 0, false}},
    {kCactus,
     {"s_playercactus_idle", 0, false},
     {"s_playercactus_walk", 0.14, false},
     {"s_playercactus_jump", 0, false}},
    {kOwl, {"s_playerowl_idle", 0, false}, {"s_playerowl_walk", 0.14, false}, {"s_playerowl_jump", 0, true}},
    {kFat, {"s_playerfat_idle", 0, false}, {"s_playerfat_walk", 0.1, false}, {"s_playerfat_jump", 0, false}},
}};

// Tested in this order, each later row that holds overriding the earlier.
struct TiltRow {
    double at_most;
    OwlTilt tilt;
};
// The limits must fall from row to row: an angle of 9 passes 12 and 10 but not 8, so it ends with
// {0.1, 0.27}.
constexpr std::array<TiltRow, 4> kTilts{{{12, {0, 0.25}}, {10, {0.1, 0.27}}, {8, {0.2, 0.28}}, {5, {0.5, 0.3}}}};
}  // namespace

RunnerLook runner_look(double powerup, std::string_view action) {
    // A power without a row keeps this first, powerless look.
    const LookRow* row = &kLooks[0];
    for (const LookRow& r : kLooks)
        if (r.powerup == powerup) row = &r;
    if (action == "idle") return row->idle;
    if (action == "jump") return row->jump;
    return row->walk;
}

OwlTilt owl_tilt(double angle, OwlTilt t) {
    // Above 12 no row holds, and the caller's current tilt comes back unchanged.
    for (const TiltRow& r : kTilts)
        if (angle <= r.at_most) t = r.tilt;
    return t;
}
