#pragma once
#include <vector>

#include "engine/box.h"

namespace engine {
class Game;
}

// Plays the run by itself, through the first touch point only, as a finger would: it reads the
// world ahead of the cat, predicts the cat's path for each way of jumping (when to let go) and
// the obstacles' paths at the world's speed, and picks a way that touches nothing. The rules of
// the game never know it is there.
class Bot {
public:
    // Called before each frame: decides whether the finger is down for it.
    void before_frame(engine::Game& game);

private:
    struct Danger {
        engine::Box box;    // now
        double vy = 0, ay = 0;  // how it moves up or down: speed and its growth per frame
        double lowest = 1e9;    // how far down it can go (a falling cactus stops on the ground)
        double trigger = 0;     // a hanging cactus drops once the cat comes this near
        bool soft = false;      // not deadly, only better missed: the sausage that makes the cat fat
        engine::Box at(int t, double shift) const;
    };
    void read_world(engine::Game& game, double speed, bool fifth_sausage);
    // The cat as it is now: its box, its vertical speed, and how it jumps and falls.
    struct Body {
        engine::Box box;
        double vsp = 0, jump = 0, grav = 0;
        double ground_dy = 0;  // how far down its paws are from the ground
    };
    // A way for the cat to go: up to two jumps, each taking off in frame `start` (1 is the
    // coming frame) with the finger down for `hold` frames (or to the top of the jump, when
    // negative).
    struct Plan {
        int horizon;
        int jumps;
        struct Jump {
            int start = 0, hold = 0;
        } jump[2];
    };
    // The frame the cat would touch a danger (`horizon` for none) and the frame of its last
    // landing; the path is followed until a little after that landing.
    struct Outcome {
        int hit, landed;
    };
    Outcome simulate(const Plan& plan) const;
    // Whether, after the first jump lands, a second one soon after clears what comes next.
    bool second_jump_clears(int wait, int hold, int landed) const;
    // The best jump taking off after `wait` frames, in `best_hold`; true when it is good.
    bool best_way(int wait, int& best_hold) const;
    // Plans the next jump on the ground, or in the air while the cat still has it.
    void plan_jump(engine::Game& game);
    void press(engine::Game& game);
    void release(engine::Game& game);

    Body body_;
    bool avoid_soft_ = true;  // whether soft dangers count, in the plan being weighed
    std::vector<Danger> dangers_;
    mutable std::vector<int> dropped_at_;  // per danger, the frame it drops in a path being followed
    double speed_ = 0;
    bool down_ = false;
    int hold_left_ = 0;    // frames the current jump keeps the finger down
    bool to_top_ = false;  // or until the top of the jump
};
