#include <gtest/gtest.h>

#include <set>

#include "control/control.h"
#include "engine/sprite.h"
#include "fixture.h"
#include "recording_renderer.h"
#include "hats/hat_catalogue.h"
#include "hats/inventory.h"
#include "screens/buttens.h"

namespace {
int owned(const Globals& g) {
    int n = 0;
    for (const HatSlot& s : g.hatslot) n += s.itemid != 0;
    return n;
}

// The shop, its three hat offers set to hats of our choosing.
struct Shop : ::testing::Test {
    GameRun run{"rm_shop"};
    Shop() {
        run.step();
        offer(0, 20);  // free
        offer(1, 9);   // 70
        offer(2, 9);
    }
    void offer(int row, double hat) {
        HatRecord h;
        hat_stats(hat, h);
        run.g().shopslot[static_cast<std::size_t>(row)] = {h.itemid, h.itemprice, h.itemrarity, h.itemname, 0};
    }
    control& c() { return run.the<control>(); }
    Globals& g() { return run.g(); }
    void tap_row(int i, double off = 0) {
        const engine::View& v = run.game.view();
        run.tap_room(v.across(0.15) + 128 * i + off, v.down(0.4) + 15);
    }
};
}  // namespace

TEST_F(Shop, APurchaseNeedsTheMoneyASlotAndNoOpenCase) {
    g().cash = 70;
    tap_row(1);
    EXPECT_EQ(g().cash, 0);  // cash equal to the price is enough
    EXPECT_EQ(g().hatslot[0].itemid, 9);
    EXPECT_EQ(g().shopslot[1].id, -1);
    EXPECT_EQ(g().shopslot[1].name, "SOLD OUT");
    EXPECT_EQ(run.count_log("sound", "sfx_shop_buy"), 1);
    tap_row(1);  // sold out
    tap_row(2);  // the same hat in another row is still on sale, but there is no money
    EXPECT_EQ(owned(g()), 1);
    EXPECT_EQ(g().shopslot[2].id, 9);
    tap_row(0);  // the free hat needs no money
    EXPECT_EQ(g().hatslot[1].itemid, 20);
    EXPECT_EQ(g().cash, 0);
    // Between two offers nothing is bought.
    g().cash = 1000;
    tap_row(2, 64);
    EXPECT_EQ(g().cash, 1000);
    // With every slot taken nothing can be had, not even a case.
    while (grant_hat(g(), 3)) {
    }
    tap_row(2);
    tap_row(3);
    EXPECT_EQ(g().cash, 1000);
    EXPECT_EQ(c().caseopening, 0);
}

TEST_F(Shop, ACaseRevealsItsThirtySeventhDraw180FramesAfterItsFirst) {
    g().cash = 500;
    tap_row(4);  // the Random Box, 200: its first draw is made in the frame of the purchase
    EXPECT_EQ(g().cash, 300);
    EXPECT_EQ(c().caseopening, 1);
    EXPECT_EQ(c().casebox, 1);
    EXPECT_EQ(g().shopslot[4].id, 1);  // a case stays on offer
    EXPECT_EQ(owned(g()), 0);          // the prize is not granted before it is revealed
    int frames = 0;
    for (; frames < 400 && c().caseopening == 1; ++frames) run.step();
    EXPECT_EQ(frames, 180);
    EXPECT_EQ(c().caseopening, 2);
    EXPECT_EQ(c().casepseed, 36);
    const double prize = c().randomcaseitem;
    EXPECT_TRUE(prize >= 1 && prize <= 57 && prize != 20 && prize != 21 && prize != 35) << prize;
    EXPECT_EQ(g().hatslot[0].itemid, prize);
    EXPECT_EQ(owned(g()), 1);
    EXPECT_EQ(c().hat.itemid, prize);
    // OK gives the shop back, and the same case can be bought at once.
    ASSERT_TRUE(run.tap_button(8));
    EXPECT_EQ(c().caseopening, 0);
    EXPECT_EQ(c().casepseed, 0);
    tap_row(4);
    EXPECT_EQ(c().caseopening, 1);
    EXPECT_EQ(g().cash, 100);
}

TEST_F(Shop, WhileACaseRollsTheOffersAndTheBackButtonDoNothing) {
    g().cash = 1000;
    tap_row(3);  // the Hot Chest, 50
    EXPECT_EQ(c().casebox, 3);
    for (int i = 0; i < 20; ++i) {
        tap_row(i % 5);
        run.tap_button(5);
    }
    EXPECT_EQ(g().cash, 950);
    EXPECT_EQ(run.game.room().name, "rm_shop");
    for (int f = 0; f < 400 && c().caseopening == 1; ++f) run.step();
    const double prize = c().randomcaseitem;
    const std::set<double> chest{37, 38, 39, 41, 22, 47, 49, 51, 42, 40, 43, 44, 45, 50, 46, 48, 52, 36};
    EXPECT_TRUE(chest.count(prize)) << prize;
    // The reveal stands until OK: the back button still does nothing.
    run.tap_button(5);
    EXPECT_EQ(run.game.room().name, "rm_shop");
    run.tap_button(8);
    run.tap_button(5);
    EXPECT_EQ(run.game.room().name, "rm_character");
}

TEST_F(Shop, TheBootFillsThreeHatsByRankAndTheTwoCases) {
    GameRun fresh("rm_shop");
    const auto& rows = fresh.g().shopslot;
    for (int i = 0; i < 3; ++i) {
        const ShopSlot& s = rows[static_cast<std::size_t>(i)];
        HatRecord h;
        hat_stats(s.id, h);
        EXPECT_EQ(s.kind, 0);
        EXPECT_EQ(s.price, h.itemprice);
        EXPECT_EQ(s.name, h.itemname);
        EXPECT_GE(s.id, 1);
    }
    EXPECT_EQ(rows[3].id, 3);
    EXPECT_EQ(rows[3].price, 50);
    EXPECT_EQ(rows[3].name, "Hot Chest");
    EXPECT_EQ(rows[4].id, 1);
    EXPECT_EQ(rows[4].price, 200);
    EXPECT_EQ(rows[4].name, "Random Box");
    EXPECT_EQ(rows[4].kind, 1);
}

TEST_F(Shop, ACaseBoughtAgainAtOnceShowsThePreviousPrizeUntilItsFirstDraw) {
    g().cash = 1000;
    tap_row(4);
    for (int f = 0; f < 400 && c().caseopening == 1; ++f) run.step();
    const double prize = c().randomcaseitem;
    ASSERT_TRUE(run.tap_button(8));
    tap_row(4);  // the roll's timer of the last reveal still runs
    ASSERT_EQ(c().caseopening, 1);
    const engine::Sprite& icons = *run.game.atlas().sprite("s_hat_icons");
    RecordingRenderer screen;
    run.game.canvas().attach(&screen);
    int waited = 0;
    for (; c().randomcaseitem < 0 && waited < 20; ++waited) {
        run.step();
        std::vector<int> shown;
        for (const auto& i : screen.images)
            if (i.image == icons.image) shown.push_back(i.sx / (icons.frame_width * icons.density));
        const double now = c().randomcaseitem < 0 ? prize : c().randomcaseitem;
        EXPECT_EQ(shown, std::vector<int>{static_cast<int>(now)}) << waited;
    }
    run.game.canvas().attach(nullptr);
    EXPECT_GT(waited, 1);  // the new opening's first draw did wait for the old timer
    EXPECT_GE(c().randomcaseitem, 0);
}
