#pragma once

#include <array>

#include "point.hpp"

namespace artgen {

// Where the parts of the cat go in one frame (128 x 128 frame pixels, feet on row 119).
struct CatPose {
    struct Leg {
        Point hip;  // where the leg leaves the torso
        Point paw;  // centre of the paw
    };
    enum LegIndex { kFarBack, kFarFront, kNearBack, kNearFront };

    Point head;               // centre of the head; the ear overlay is placed from this
    Point body;               // centre of the torso
    double tilt = 0;          // torso rotation in radians; negative lifts the chest
    std::array<Leg, 4> legs;  // in LegIndex order, which is also back-to-front drawing order
    double tail = 0;          // tail swing in radians; positive stands it up over the back
};

// The plain run cycle has this many frames; the ear overlay follows it frame by frame.
constexpr int kWalkFrames = 6;

CatPose idle_pose();
CatPose walk_pose(int frame);
CatPose jump_pose();

// Outline width of everything on the cat.
constexpr double kCatLine = 2.6;
// The feet stand on frame row 120 (the collision box bottom, the ground): a planted paw's
// outline ends exactly there.
constexpr double kGroundRow = 120.0;
constexpr double kPawRadius = 5.0;
constexpr double kPawY = kGroundRow - kPawRadius - kCatLine / 2;

}  // namespace artgen
