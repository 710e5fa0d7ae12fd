#pragma once
#include <string_view>

// The runner's look by power and action, and its sounds.

struct RunnerLook {
    const char* sprite;
    double speed;
    bool keep_speed;  // the owl's flap animation speed is set by its tilt rule instead
};
// The look for a power (0, 3 cactus, 4 owl, 10 fat) and an action ("idle", "walk", "jump").
RunnerLook runner_look(double powerup, std::string_view action);

// The owl's tilt: after the angle has grown, the step and the flap speed for the next frame.
struct OwlTilt {
    double anglevalue, imagespeed;
};
OwlTilt owl_tilt(double angle, OwlTilt current);

inline constexpr const char* kFootsteps[] = {"sfx_step01", "sfx_step02", "sfx_step03", "sfx_step04", "sfx_step05"};
inline constexpr const char* kWingFlaps[] = {"sfx_flap01", "sfx_flap02", "sfx_flap03", "sfx_flap04", "sfx_flap05"};
