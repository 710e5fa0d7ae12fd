#include "cat_pose.hpp"

#include <cmath>
#include <numbers>

namespace artgen {

namespace {

// The head never moves between idle, jump and walk frame 0, so one ear overlay frame fits all three.
constexpr Point kHead{74, 50};
constexpr Point kBody{57, 87};

// Hips relative to the torso centre, before tilt.
constexpr Point kHip[4] = {{-18, 9}, {14, 9}, {-13, 11}, {19, 11}};

// A bounding gallop: the back legs push off together, then the front legs reach and land,
// each pair slightly staggered. phase is the leg's place in the cycle at frame 0; a leg is
// planted for the first `kStance` of its cycle and swings forward for the rest.
struct Gait {
    double phase;
    double stride;  // paw travel either side of the hip
    double lift;    // paw height at mid-swing
};
constexpr Gait kGait[4] = {{0.0, 12, 9}, {0.5, 12, 9}, {0.1, 14, 11}, {0.6, 14, 11}};
constexpr double kStance = 0.4;

// Per-frame bounce and rock: the torso pitches with each push, the head stays steady.
struct Bob {
    double body_dy;
    double head_dy;
    double tilt;
    double tail;
};
constexpr Bob kWalkBob[kWalkFrames] = {
    {0, 0, -0.05, 0.00},  {-2, -1, -0.08, -0.10}, {-3, -2, -0.04, -0.06},
    {-1, -1, 0.03, 0.02}, {0, 0, 0.05, 0.06},     {-1, -1, 0.00, 0.03},
};

Point hip_at(Point body, double tilt, int leg) { return body + kHip[leg].rotated(tilt); }

}  // namespace

CatPose idle_pose() {
    CatPose pose{kHead, kBody, 0.0, {}, -0.15};
    for (int i = 0; i < 4; ++i) {
        const Point hip = hip_at(pose.body, pose.tilt, i);
        pose.legs[static_cast<std::size_t>(i)] = {hip, {hip.x + (i % 2 == 0 ? 1.0 : 2.0), kPawY}};
    }
    return pose;
}

CatPose walk_pose(int frame) {
    const Bob& bob = kWalkBob[frame % kWalkFrames];
    CatPose pose{kHead + Point{0, bob.head_dy}, kBody + Point{0, bob.body_dy}, bob.tilt, {}, bob.tail};
    for (int i = 0; i < 4; ++i) {
        const Gait& g = kGait[i];
        const double u = std::fmod(g.phase + static_cast<double>(frame) / kWalkFrames, 1.0);
        const Point hip = hip_at(pose.body, pose.tilt, i);
        Point paw;
        if (u < kStance) {
            // Planted: the paw slides back as the world scrolls under it.
            paw = {hip.x + g.stride * (1 - 2 * u / kStance), kPawY};
        } else {
            // Swing: the paw arcs forward through the air.
            const double v = (u - kStance) / (1 - kStance);
            paw = {hip.x + g.stride * (2 * v - 1), kPawY - g.lift * std::sin(std::numbers::pi * v)};
        }
        pose.legs[static_cast<std::size_t>(i)] = {hip, paw};
    }
    return pose;
}

CatPose jump_pose() {
    CatPose pose{kHead, kBody + Point{1, -4}, -0.22, {}, 0.35};
    // Front legs reach for the landing, back legs trail from the push-off.
    constexpr Point kReach[4] = {{-14, 13}, {14, 6}, {-17, 11}, {17, 9}};
    for (int i = 0; i < 4; ++i) {
        const Point hip = hip_at(pose.body, pose.tilt, i);
        pose.legs[static_cast<std::size_t>(i)] = {hip, hip + kReach[i]};
    }
    return pose;
}

}  // namespace artgen
