/*
 * Plays the game at each display in a table and checks that what is drawn can be tapped where it
 * is drawn. Each test first gathers the drawn boxes in room coordinates and checks them against
 * the view and each other, then taps the places and reads the outcome from the game's logs and
 * globals. The button test starts a new run for each tap, because a tap may leave the room. The
 * shop and wardrobe tests keep one run per display, so their later checks build on what earlier
 * taps left behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/room_names.h"
#include "control/control.h"
#include "fixture.h"
#include "hats/inventory.h"
#include "hats/wardrobe.h"
#include "screens/buttens.h"
#include "shop/shop_screen.h"

namespace {
// Phones and windows from 4:3 to 21:9, the large-screen class, and portrait.
const engine::Display kDisplays[] = {
    {640, 360, false},  {800, 480, false},  {844, 390, false},   {1024, 768, false},
    {1280, 720, false}, {1280, 800, false}, {2400, 1080, false}, {2560, 1080, false},
    {1024, 768, true},  {2048, 1536, true}, {800, 960, false},   {390, 844, false},
};

// An itemid of 0 marks an empty slot, so each comparison adds 1 for a filled slot and 0 for an
// empty one.
int owned(const Globals& g) {
    int n = 0;
    for (const HatSlot& s : g.hatslot) n += s.itemid != 0;
    return n;
}
// Asking for id 0 would match an empty slot, so ask for real hats only.
bool owns(const Globals& g, double id) {
    for (const HatSlot& s : g.hatslot)
        if (s.itemid == id) return true;
    return false;
}

std::string name_of(const engine::Display& d) {
    return std::to_string(d.width) + "x" + std::to_string(d.height) + (d.large ? " large" : "");
}

// What a tap can do that a player notices: a room, a dialog, a link, a switch thrown.
struct Effects {
    // These are log lengths, so a single snapshot means little: an effect shows as the difference
    // between two of them.
    std::size_t rooms, dialogs, urls;
    double music, audio;
};
Effects effects_of(GameRun& run) {
    return {run.log_of("room").size(), run.log_of("dialog").size(), run.log_of("url").size(), run.g().music,
            run.g().audio};
}
// The snapshot a must be the earlier one, as the logs are subtracted as unsigned sizes. A tap that
// opens a dialog and also flips the music gives 1 + 1 = 2, while a tap that hits nothing gives 0.
int effects_between(const Effects& a, const Effects& b) {
    return static_cast<int>(b.rooms - a.rooms) + static_cast<int>(b.dialogs - a.dialogs) +
           static_cast<int>(b.urls - a.urls) + (a.music != b.music) + (a.audio != b.audio);
}

// The pointers belong to the run's game and must not outlive it. The kind is compared before the
// cast, which is what makes the static_cast valid.
std::vector<buttens*> buttons_of(GameRun& run) {
    std::vector<buttens*> out;
    for (engine::Instance* i : run.game.instances())
        if (i->alive() && i->kind() == engine::kind_of<buttens>()) out.push_back(static_cast<buttens*>(i));
    return out;
}

// The view is kept as a corner and a size, and its corner may lie away from the room's origin, so
// the far edges are x + w and y + h.
engine::Box view_box(const GameRun& run) {
    const engine::View& v = run.game.view();
    return {v.x, v.y, v.x + v.w, v.y + v.h};
}
// Touching the edge of the view still counts as inside.
bool inside(const engine::Box& b, const engine::Box& within) {
    return b.left >= within.left && b.right <= within.right && b.top >= within.top && b.bottom <= within.bottom;
}
// The argument is half the side: 60 gives a box 120 wide.
engine::Box around(double x, double y, double half) { return {x - half, y - half, x + half, y + half}; }

// Every drawn box inside the view and apart from every other.
void expect_apart_inside(const GameRun& run, const std::vector<engine::Box>& boxes, const std::string& where) {
    const engine::Box view = view_box(run);
    // Starting j at i + 1 takes each pair once and never sets a box against itself. The numbers in
    // a message follow the caller's order, so in the shop and wardrobe the buttons come first and
    // the offers or slots after them.
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(inside(boxes[i], view)) << where << ": item " << i << " leaves the view";
        for (std::size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].overlaps(boxes[j])) << where << ": items " << i << " and " << j << " overlap";
    }
}

// A room as a player finds it: its start run, the results standing in the run room.
GameRun* enter(std::unique_ptr<GameRun>& run, const std::string& room, const engine::Display& d) {
    // The caller's unique_ptr owns the run and any run it held before is destroyed here; the
    // pointer returned is only borrowed from it.
    run = std::make_unique<GameRun>(room, d);
    if (room == kWardrobeRoom) grant_hat(run->g(), 1);
    run->step();
    if (room == kRunRoom) run->end_run();
    if (room == kWardrobeRoom) {
        // The hat put on, so selling it is something the sell button can do.
        const SlotPlace at = slot_place(run->the<control>(), 0);
        run->tap_room(at.x, at.y);
        run->step();
    }
    return run.get();
}

const char* const kButtonRooms[] = {kTitleRoom, kHubRoom,       kOptionsRoom, kWardrobeRoom,
                                    kShopRoom,  kHighscoreRoom, kRunRoom};
}  // namespace

TEST(EveryDisplay, EachButtonIsInsideTheViewApartAndDoesOneThingWhereItIsDrawn) {
    for (const engine::Display& d : kDisplays) {
        for (const char* room : kButtonRooms) {
            const std::string where = name_of(d) + " " + room;
            std::unique_ptr<GameRun> first;
            std::vector<engine::Box> boxes;
            std::vector<double> pieces;
            // The vector of buttons is a temporary, but the instances live in first. Boxes and
            // pieces are copied out so that the taps below can use them with other runs.
            for (const buttens* b : buttons_of(*enter(first, room, d))) {
                boxes.push_back(b->drawn_box());
                pieces.push_back(b->piece);
            }
            // Without this, a room that showed no buttons would pass with nothing tested.
            ASSERT_FALSE(pieces.empty()) << where;
            expect_apart_inside(*first, boxes, where);
            for (std::size_t k = 0; k < pieces.size(); ++k) {
                std::unique_ptr<GameRun> run;
                enter(run, room, d);
                // Taken after entering, so that whatever entering the room logged cancels out in
                // the difference.
                const Effects before = effects_of(*run);
                const engine::Box& b = boxes[k];
                run->tap_room((b.left + b.right) / 2, (b.top + b.bottom) / 2);
                // A result of 0 means the tap missed or the button did nothing; 2 or more means it
                // did several things or reached a neighbour too.
                EXPECT_EQ(effects_between(before, effects_of(*run)), 1) << where << ": button " << pieces[k];
            }
        }
    }
}

TEST(EveryDisplay, EachOfferIsInsideTheViewApartAndBoughtAloneWhereItIsDrawn) {
    for (const engine::Display& d : kDisplays) {
        const std::string where = name_of(d) + " shop";
        GameRun run(kShopRoom, d);
        run.step();
        std::vector<engine::Box> boxes;
        for (const buttens* b : buttons_of(run)) boxes.push_back(b->drawn_box());
        for (int i = 0; i < kShopSlots; ++i) {
            const OfferPlace at = offer_place(run.game.view(), i);
            boxes.push_back(around(at.x, at.y, 60 * at.scale));
        }
        expect_apart_inside(run, boxes, where);

        // Enough cash that the price does not decide whether an offer can be bought.
        run.g().cash = 100000;
        for (int i = 0; i < kShopSlots; ++i) {
            // Copied before the tap, so the price and id compared below are those offered even if
            // buying changes the slot.
            const ShopSlot offer = run.g().shopslot[static_cast<std::size_t>(i)];
            const double cash = run.g().cash;
            const OfferPlace at = offer_place(run.game.view(), i);
            run.tap_room(at.x, at.y);
            // The exact price must go: a tap that also bought a neighbour would take more.
            EXPECT_EQ(run.g().cash, cash - offer.price) << where << ": offer " << i;
            if (offer.kind == 1) {
                control& c = run.the<control>();
                EXPECT_EQ(c.casebox, offer.id) << where << ": offer " << i;
                // The prize's OK, where it is drawn, closes the case.
                for (int f = 0; f < 400 && c.caseopening != 2; ++f) run.step();
                // The wait above stops after 400 steps, so a case that never finishes cannot hang
                // the test. The buttons are gathered again because the boxes above date from
                // before the case was opened.
                const buttens* ok = nullptr;
                for (const buttens* b : buttons_of(run))
                    if (b->piece == kPrizeButton) ok = b;
                ASSERT_NE(ok, nullptr) << where;
                const engine::Box box = ok->drawn_box();
                EXPECT_TRUE(inside(box, view_box(run))) << where;
                run.tap_room((box.left + box.right) / 2, (box.top + box.bottom) / 2);
                run.step();
                EXPECT_EQ(c.caseopening, 0) << where;
            } else {
                // The count runs over all offers so far, so after offer 2 there must be three
                // hats, and a case opened earlier must have left exactly one as well.
                EXPECT_EQ(owned(run.g()), i + 1) << where << ": offer " << i;
                EXPECT_TRUE(owns(run.g(), offer.id)) << where << ": offer " << i;
            }
        }
    }
}

TEST(EveryDisplay, EachWardrobeSlotIsInsideTheViewApartAndWornAloneWhereItIsDrawn) {
    for (const engine::Display& d : kDisplays) {
        const std::string where = name_of(d) + " wardrobe";
        GameRun run(kWardrobeRoom, d);
        // The loop goes by the number of slots filled, not by the hat number, so an id that adds
        // nothing is simply followed by the next. Each call passes a new id, which lets
        // equippeditem tell the slots apart below.
        for (double hat = 1; owned(run.g()) < kInventorySlots; ++hat) grant_hat(run.g(), hat);
        run.step();
        control& c = run.the<control>();
        std::vector<engine::Box> boxes;
        for (const buttens* b : buttons_of(run)) boxes.push_back(b->drawn_box());
        for (int r = 0; r < kInventorySlots; ++r) {
            const SlotPlace at = slot_place(c, r);
            boxes.push_back(around(at.x, at.y, 30 * at.scale));
        }
        expect_apart_inside(run, boxes, where);

        for (int r = 0; r < kInventorySlots; ++r) {
            const SlotPlace at = slot_place(c, r);
            run.tap_room(at.x, at.y);
            run.step();  // the marks settle on the chosen slot
            EXPECT_EQ(run.g().equippeditem, run.g().hatslot[static_cast<std::size_t>(r)].itemid) << where << ": " << r;
            // equippeditem alone would not show a mark left on the slot worn before, so the marks
            // are counted too.
            int marked = 0;
            for (const HatSlot& s : run.g().hatslot) marked += s.inuse == 1;
            EXPECT_EQ(marked, 1) << where << ": slot " << r;
        }
    }
}
