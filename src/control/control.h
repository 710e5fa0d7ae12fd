#pragma once
#include <string>

#include "boot/object.h"
#include "hats/hat_catalogue.h"

// The room's controller: one in every room, created when the room starts. In the run room it
// runs the run (start, clock, difficulty, speed and powers); everywhere it carries the screen's
// state and draws the room's backdrop and screen.
class control : public Object {
public:
    static constexpr const char* kind_name = "control";
    // The controller's frame timers.
    enum Timer { kScheduler = 0, kClock = 1, kCoin = 2, kCaseRoll = 3, kMoney = 4, kExperience = 6, kCanStart = 10 };

    // The run.
    double isgamesactiavated = 0, canstart = 0, gamespeed = 5, gameworldspeedgrass = 0;
    double seconds = 0, difficulty = 0;
    double powerup = 0, pcounter = 0, mcactus = 10, mowl = 15, mfat = 12;
    double sausages = 0, coined = 0, dead = 0;
    // The pattern scheduler.
    double chunk = 0, generate = 0, maxgenerate = 0, generatetimer = 80, pause = 1, percent = 0;
    // The inventory grid.
    double xslots = 6, yslots = 3, slotWidth = 64, slotHeight = 64;
    // The wardrobe.
    double hati = 0, slotchek = 0, rarityequip = 0;
    std::string itemname, iteminfo;
    double sold = 0;
    // Case opening; the hat last drawn, none before the first draw of an opening.
    double caseopening = 0, casepseed = 0, casebox = 0, randomcaseitem = -1;
    // Results animation.
    double fakecash = 0, pointmoney = 0, addfakeexp = 0, fakelevel = 0;
    // The pending yes/no question: its purpose and its id.
    double triggerme = 0, msg = -1;
    // The highscore row just entered.
    double savei = -1;
    // The controller's own look-up of a hat: the worn one in the wardrobe, the prize of a case.
    HatRecord hat;

    void on_create() override;
    void on_game_start() override;
    void on_room_start() override;
    void on_room_end() override;
    void on_update() override;
    void on_timer(int n) override;
    void on_reply(const engine::AsyncReply& reply) override;
    void on_draw() override;
    void write_fields(engine::Json& out) const override;

    // Starts the running theme at the run's start, fades it out at the run's end.
    void running_music();

private:
    void start_run_room();
    void speed_and_power_rules();
    void draw_run_room();
};
