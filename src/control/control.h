#pragma once
#include "boot/room_state.h"

// The room's controller: one in every room, created when the room starts. In the run room it
// runs the run (start, clock, difficulty, speed and powers); everywhere it carries the screen's
// state, steps the room's screen and draws the room's backdrop and screen. Its state lies below,
// in RoomState, so the subsystems it calls can read and write it without reaching up to here.
class control final : public RoomState {
public:
    static constexpr const char* kind_name = "control";

    void on_create() override;
    void on_game_start() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_update() override;
    void on_timer(int n) override;
    void on_reply(const engine::AsyncReply& reply) override;
    void on_draw_step() override;
    void on_draw() override;

private:
    // Starts the running theme at the run's start, fades it out at the run's end.
    void running_music();
    void start_run_room();
    void speed_and_power_rules();
    void draw_run_room() const;
};
