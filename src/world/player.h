#pragma once
#include <algorithm>
#include <span>
#include <string>

#include "boot/object.h"

// The runner: the cat. It keeps its x while the world scrolls; it falls onto the ground, jumps
// on a touch (holding keeps the jump high), flies under the owl power, and dies of a harmful
// touch, tumbling through the ground and out of the room.
class player : public Object {
public:
    static constexpr const char* kind_name = "player";
    // Where the run room places it, standing on the ground.
    static constexpr double kStartX = 640, kStartY = 711;
    static constexpr double kFlapLine = 350;  // the owl cannot flap at or above this line
    // Gravity is added only below this fall speed, so the fall ends a little above it.
    static constexpr double kFallCap = 10;
    // Letting go while rising fast cuts the rise to a third of the jump; an owl's flap is half
    // a jump. The bot plans by these too.
    static double cut_rise(double vsp, double jump) { return std::max(vsp, -jump / 3); }
    static double flap_speed(double jump) { return -jump / 2; }
    // The kinds whose touch takes the hit point.
    static std::span<const engine::KindId> harmful_kinds();

    double vsp = 0, grav = 0.3, jump = 12, jumpsmax = 1, jumps = 1;
    std::string action = "walk";
    std::string controltype = "taptojap";
    double hp = 1, dead = 0;
    int killer = -1;  // id of the instance whose touch last took a hit point; -1 for none
    double powerupped = 0, blink = 0;
    double anglevalue = 0.5, imagespeed = 0.1, stackdust = 0;
    std::string sondid;

    void on_create() override;
    void on_update() override;
    void on_timer(int n) override;
    void on_animation_end() override;
    void on_leave_room() override;
    void on_touch(engine::Instance& other) override;
    std::span<const engine::KindId> touch_kinds() const override;
    void on_draw_step() override;
    void on_draw() override;
    void write_fields(engine::Json& out) const override;

private:
    bool run_active() const;
    double power() const;
    void control_by_touch();
    void fly();
    void ground();
    void pick_sprite();
    void die();
    void smash(engine::Instance& stone);
    double hat_sprite_ = 0;  // the overlay of the worn hat as the runner last looked it up
};
