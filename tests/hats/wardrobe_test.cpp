#include <gtest/gtest.h>

#include "control/control.h"
#include "fixture.h"
#include "hats/inventory.h"
#include "world/ocompanion.h"

namespace {
engine::AsyncReply answer(double id, bool yes) {
    engine::AsyncReply r;
    r.kind = engine::AsyncReply::Kind::question;
    r.id = static_cast<int>(id);
    r.ok = yes;
    return r;
}

// The wardrobe with hats 22 (price 25), 1 (150) and 35 (0) in its first slots.
struct Wardrobe : ::testing::Test {
    GameRun run{"rm_hats"};
    Wardrobe() {
        for (double hat : {22.0, 1.0, 35.0}) grant_hat(run.g(), hat);
        run.step();
    }
    control& c() { return run.the<control>(); }
    Globals& g() { return run.g(); }
    void tap_slot(int r) {
        const engine::View& v = run.game.view();
        run.tap_room(v.across(0.45) + 15 + 64 * (r % 6), v.down(0.3) + 15 + 64 * (r / 6));
    }
    void sell(bool yes = true) {
        run.tap_button(9);
        run.game.post_reply(answer(c().msg, yes));
        run.step();
    }
};
}  // namespace

TEST_F(Wardrobe, ATapPutsAHatOnASecondTakesItOff) {
    tap_slot(1);
    EXPECT_EQ(g().equippeditem, 1);
    EXPECT_EQ(g().equippedhat, 69);
    EXPECT_EQ(g().activehat, 1);
    EXPECT_EQ(g().hatslot[1].inuse, 1);
    EXPECT_EQ(c().rarityequip, 1);
    // Another slot: its hat is worn and the mark moves over a frame later.
    tap_slot(0);
    EXPECT_EQ(g().equippeditem, 22);
    run.step();
    EXPECT_EQ(g().hatslot[0].inuse, 1);
    EXPECT_EQ(g().hatslot[1].inuse, 0);
    tap_slot(0);
    EXPECT_EQ(g().equippeditem, 0);
    EXPECT_EQ(g().equippedhat, 70);
    EXPECT_EQ(g().activehat, 0);
    // An empty slot and the space between two slots do nothing.
    tap_slot(10);
    const engine::View& v = run.game.view();
    run.tap_room(v.across(0.45) + 15 + 32, v.down(0.3) + 15);
    EXPECT_EQ(g().equippeditem, 0);
}

TEST_F(Wardrobe, EnteringWithAHatOnMarksNoSlotUntilItIsTapped) {
    tap_slot(1);
    run.game.goto_room("rm_hats");
    run.step();
    EXPECT_EQ(g().equippeditem, 1);
    EXPECT_EQ(g().hatslot[1].inuse, 0);
    sell();  // nothing marked: a yes sells nothing, the hat stays on
    EXPECT_EQ(g().hatslot[1].itemid, 1);
    EXPECT_EQ(g().equippeditem, 1);
    tap_slot(1);  // the first tap marks it and keeps it on
    EXPECT_EQ(g().equippeditem, 1);
    EXPECT_EQ(g().hatslot[1].inuse, 1);
    tap_slot(1);
    EXPECT_EQ(g().equippeditem, 0);
}

TEST_F(Wardrobe, ASaleGivesHalfThePriceAndTheCounterCountsItUp) {
    struct Case {
        int slot;
        double cash_before, cash_after;
    };
    const Case cases[] = {{0, 0, 12}, {2, 12, 12}, {1, 400, 475}};
    for (const Case& k : cases) {
        g().cash = k.cash_before;
        tap_slot(k.slot);
        sell(false);
        EXPECT_NE(g().hatslot[static_cast<std::size_t>(k.slot)].itemid, 0) << "a no sells nothing";
        sell();
        EXPECT_EQ(g().cash, k.cash_after) << k.slot;
        EXPECT_EQ(g().hatslot[static_cast<std::size_t>(k.slot)].itemid, 0);
        EXPECT_EQ(g().equippeditem, 0);
        EXPECT_EQ(c().sold, 1);
        EXPECT_EQ(c().fakecash, k.cash_before);
        for (int f = 0; f < 400 && c().pointmoney > 0; ++f) run.step();
        EXPECT_EQ(c().fakecash, k.cash_after);
    }
    // The slot a sale emptied is the first to be filled.
    grant_hat(g(), 9);
    EXPECT_EQ(g().hatslot[0].itemid, 9);
}

TEST_F(Wardrobe, WithEverySlotTakenTheHiddenHatWaitsForASale) {
    while (grant_hat(g(), 3)) {
    }
    g().noseguy = 25;
    run.step();
    EXPECT_EQ(g().noseguy, 25);
    tap_slot(1);
    // The sale's answer comes between frames; the frame after it puts hat 21 in the freed slot.
    sell();
    EXPECT_EQ(g().hatslot[1].itemid, 21);
    EXPECT_EQ(g().noseguy, 0);
}

TEST_F(Wardrobe, AHatSoldWhileWornIsNotWornInTheNextRun) {
    grant_hat(g(), 36);
    tap_slot(3);
    sell();
    run.game.goto_room("testlevel");
    run.step();
    EXPECT_EQ(g().equippeditem, 0);
    EXPECT_EQ(run.game.count<ocompanion>(), 0);
}
