#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/box.h"

namespace engine {
class Game;
}
class RoomState;
struct Globals;

// Plays the run by itself, through the first touch point only, as a finger would: it reads the
// world ahead of the cat, predicts the cat's path for each way of jumping (when to let go) and
// the obstacles' paths at the world's speed, and picks a way that touches nothing. On the title it
// taps the button that goes on to the run; anywhere else it lets go. The rules of the game never
// know it is there.
class Bot {
public:
    // Called before each frame: decides whether the finger is down for it.
    void before_frame(engine::Game& game);

private:
    struct Danger {
        engine::Box box;        // now
        double vy = 0, ay = 0;  // how it moves up or down: speed and its growth per frame
        double lowest = 1e9;    // how far down it can go (a falling cactus stops on the ground)
        // Some only start moving once the cat comes this near (a hanging cactus drops, a
        // winged burrower flies up); 0 for those that move, or not, from now on.
        double trigger = 0;
        bool soft = false;  // not deadly, only better missed: the sausage that makes the cat fat
        bool owl = false;   // not deadly either: the owl pickup, from which on the cat flies
        // The frames of a path in which it can be level with the cat, and from which on it can
        // be near enough to start moving.
        int from = std::numeric_limits<int>::min(), to = std::numeric_limits<int>::max();
        int wake = std::numeric_limits<int>::min();
        // Its box after moving for `t` frames, the world having scrolled by `shift`.
        engine::Box at(double t, double shift) const;
    };
    // How far the world will have scrolled and what a jump will be, frame by frame of the paths
    // weighed: at the world's speed and the cat's jump as they are, but under the hat of time,
    // which takes both from the run clock, as the clock will tick.
    void read_pace(const RoomState& c, const Globals& g);
    double jump_at(int t) const { return jump_[static_cast<std::size_t>(t)]; }
    void read_world(engine::Game& game, bool fifth_sausage);
    // The cat as it is now: its box, its vertical speed, and how it jumps and falls.
    struct Body {
        engine::Box box;
        double y = 0, vsp = 0, jump = 0, grav = 0;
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
    // What the cat's box `c` touches in frame `t` of the path being followed; soft dangers
    // only when `soft`.
    enum class Touch { none, owl, harm };
    Touch touches(const engine::Box& c, int t, bool soft) const;
    // The frame an owl's flight would touch a danger (`horizon` for none): a flap in the coming
    // frame or not, then flaps whenever it sinks below the cruising line (`cruise`), or none;
    // the owl runs out in `owl_left` frames.
    int fly(bool flap_now, bool cruise, int horizon, int owl_left) const;
    // The owl's flap for the coming frame.
    bool owl_flaps(const RoomState& c) const;
    // Whether, after the first jump lands, a second one soon after clears what comes next.
    bool second_jump_clears(int wait, int hold, int landed) const;
    // Whether the jump taking off after `wait` frames with `hold` is good; `hit` is the frame of
    // its first touch.
    bool good_way(int wait, int hold, int& hit) const;
    // The shortest good hold for a jump after `wait` frames (-1 to the top), 0 for none.
    int good_hold(int wait) const;
    // The best jump taking off after `wait` frames, in `best_hold`; true when it is good.
    bool best_way(int wait, int& best_hold) const;
    // Plans the next jump on the ground, or in the air while the cat still has it.
    void plan_jump(engine::Game& game);
    // The finger at the middle of the display, or at a display point.
    void press(engine::Game& game);
    void press_at(engine::Game& game, double x, double y);
    void release(engine::Game& game);
    // On the title: after a look at it, a tap on its button, which goes on to the run.
    void tap_title(engine::Game& game);

    Body body_;
    bool avoid_soft_ = true;  // whether soft dangers count, in the plan being weighed
    // The later take-off that was good when last looked at, kept while it stays good.
    struct Kept {
        bool soft = false;
        std::int64_t take_off = -1;  // the frame, -1 for none
        int hold = 0;
    } kept_;
    int harmless_for_ = 0;  // frames during which the cat smashes what it touches
    std::vector<Danger> dangers_;
    mutable std::vector<int> triggered_at_;  // per danger, the frame it starts moving in the path followed
    std::vector<double> shift_, jump_;       // by frame of the path, 0 being now
    bool clocked_ = false;
    bool down_ = false;
    int hold_left_ = 0;     // frames the current jump keeps the finger down
    bool to_top_ = false;   // or until the top of the jump
    int title_frames_ = 0;  // frames the title has stood since the bot came to it or last tapped
};
