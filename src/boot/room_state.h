#pragma once
#include <array>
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
    // The hat the case's panel shows: the last draw of any opening, so a case bought again
    // while the roll's timer still runs shows the previous prize until its own first draw.
    double caseicon = -1;
    // What the case now rolling cost. Its coins are gone from the purse shown, but the save keeps
    // them until the prize is in the inventory, so a game ended during the roll has paid nothing
    // and the payment reaches the file in one write with the prize.
    double casepaid = 0;
    // Results animation.
    double fakecash = 0, pointmoney = 0, addfakeexp = 0, fakelevel = 0;
    // The pending yes/no question: its purpose and its id.
    double triggerme = 0, msg = -1;
    // The highscore row just entered.
    double savei = -1;
    // The controller's own look-up of a hat: the worn one in the wardrobe, the prize of a case.
    HatRecord hat;

    // What a screen's picture of this frame shows where its step changes what it has already
    // gone past. The shop and the wardrobe test their taps item by item in the order they draw
    // the items, so in the frame of a tap the purse, the cat, the items before the tapped one and
    // the tapped one itself still show as the tap found them, and the change shows on them from
    // the next frame; the results' badge and bar show the count before the frame's roll-over.
    // The step notes these as it goes and the draw reads them; none of it outlives the frame.
    struct OfferShown {
        bool slot = false;  // no case was open at the offer's turn
        double id = 0, kind = 0, price = 0;
    };
    struct ShopShown {
        double cash = 0;
        std::array<OfferShown, kShopSlots> offers{};
        bool rolling = false;  // the case's icons still rolled when its turn came
    };
    struct SlotShown {
        bool info = false;  // the worn hat's panel stood over the slot's turn
        double inuse = 0, rarityequip = 0;
    };
    struct WardrobeShown {
        double activehat = 0;  // the cat's layering, before any tap on a slot
        std::array<SlotShown, kInventorySlots> slots{};
    };
    struct ResultsShown {
        double fakelevel = 0, addfakeexp = 0;  // before this frame's roll-over to the next rank
    };
    ShopShown shop_shown;
    WardrobeShown wardrobe_shown;
    ResultsShown results_shown;

    void write_fields(engine::Json& out) const override;

    // The room's controller, or none (between rooms, or in a test that placed none). Only the
    // controller's own source knows its concrete kind.
    static RoomState* of(const engine::Game& game);
};
