#pragma once
#include <string>

#include "boot/globals.h"
#include "boot/object.h"

// The room controller's state: one in every room, created when the room starts. Every subsystem
// reads and writes it here, under the names the rules give its fields; only the controller's
// handlers, which call every subsystem, live above them all.
class RoomState : public Object {
public:
    // The controller's frame timers.
    enum Timer { kScheduler = 0, kClock = 1, kCoin = 2, kCaseRoll = 3, kMoney = 4, kExperience = 6, kCanStart = 10 };
    // What `powerup` holds: no power, or the one a pickup or the fifth sausage gave.
    static constexpr double kNoPower = 0, kCactusPower = 3, kOwlPower = 4, kFatPower = 10;
    // What `caseopening` holds: no case open, its hats rolling, its prize shown.
    static constexpr double kCaseClosed = 0, kCaseRolling = 1, kCaseRevealed = 2;

    // The run. `isgamesactiavated` is 1 once the first held touch has started it (`canstart`: the
    // room has settled enough for that); `gameworldspeedgrass` is how far the ground and the
    // menus' backdrops have scrolled.
    double isgamesactiavated = 0, canstart = 0, gamespeed = 5, gameworldspeedgrass = 0;
    double seconds = 0, difficulty = 0;
    // The power on (`kNoPower`...), the seconds it has lasted (`pcounter`) and how long each lasts:
    // cactus, owl, fat.
    double powerup = 0, pcounter = 0, mcactus = 10, mowl = 15, mfat = 12;
    // Sausages eaten towards the fat power; `coined` is the turning coin's frame; `dead` 1 once
    // the runner has fallen out of the room.
    double sausages = 0, coined = 0, dead = 0;
    // The pattern scheduler: the pattern on (`chunk`), its next step (`generate`) and last step
    // (`maxgenerate`), the delay to the next firing, whether it waits between patterns, and the
    // percentage drawn for the next choice.
    double chunk = 0, generate = 0, maxgenerate = 0, generatetimer = 80, pause = 1, percent = 0;
    // The inventory grid.
    double xslots = 6, yslots = 3, slotWidth = 64, slotHeight = 64;
    // The wardrobe: the slot last put on (`hati`), 1 while the marks wait to follow it
    // (`slotchek`), that hat's rarity, and 1 once a hat has been sold in this visit.
    double hati = 0, slotchek = 0, rarityequip = 0;
    std::string itemname, iteminfo;
    double sold = 0;
    // Case opening: its state, the roll counter (`casepseed`: the roll timer's firings since the
    // case opened), the case's kind, and the hat last drawn (none before the first draw).
    double caseopening = 0, casepseed = 0, casebox = 0, randomcaseitem = -1;
    // The hat the case's panel shows: the last draw of any opening, so a case bought again
    // while the roll's timer still runs shows the previous prize until its own first draw.
    double caseicon = -1;
    // What the case now rolling cost. Its coins are gone from the purse shown, but the save keeps
    // them until the prize is in the inventory, so a game ended during the roll has paid nothing
    // and the payment reaches the file in one write with the prize.
    double casepaid = 0;
    // The counters of the results and the sale: the cash shown (`fakecash`) and what is still to
    // be counted into it (`pointmoney`), the experience shown on the bar and the rank on the badge.
    double fakecash = 0, pointmoney = 0, addfakeexp = 0, fakelevel = 0;
    // The pending yes/no question: which it is (`triggerme`: 1 the sale, 2 the exit) and its id.
    double triggerme = 0, msg = -1;
    // The highscore row just entered (`savei`), drawn apart in the table; -1 for none.
    double savei = -1;
    // The controller's own look-up of a hat: the worn one in the wardrobe, the prize of a case.
    HatRecord hat;

    void write_fields(engine::Json& out) const override;

    // The room's controller, or none (between rooms, or in a test that placed none). Only the
    // controller's own source knows its concrete kind.
    static RoomState* of(const engine::Game& game);
};
