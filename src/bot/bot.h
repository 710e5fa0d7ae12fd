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
        engine::Box box;  // now
        double grow_up;   // how far it may yet rise (a burrower about to come out)
    };
    void read_world(engine::Game& game, double speed);
    // The cat's path when it jumps after `wait` frames and lets go `hold` frames later (or at the
    // top, when negative): the frame it would touch a danger (`horizon` for none) and the frame
    // it lands.
    struct Outcome {
        int hit, landed;
    };
    Outcome simulate(const engine::Box& cat, double vsp, double jump, double grav, int hold, int horizon,
                     bool jumping, double ground_dy, int wait) const;
    // Whether, after that first jump lands, a second one soon after clears what comes next.
    bool second_jump_clears(const engine::Box& cat, double jump, double grav, double ground_dy, int wait, int hold,
                            int landed) const;
    Outcome simulate2(const engine::Box& cat, double jump, double grav, double ground_dy, int wait, int hold,
                      int second_at, int second_hold) const;
    void press(engine::Game& game);
    void release(engine::Game& game);

    std::vector<Danger> dangers_;
    double speed_ = 0;
    bool down_ = false;
    int hold_left_ = 0;    // frames the current jump keeps the finger down
    bool to_top_ = false;  // or until the top of the jump
};
