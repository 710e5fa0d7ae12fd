#include <gtest/gtest.h>

#include "control/control.h"
#include "engine/random.h"
#include "fixture.h"
#include "hats/inventory.h"
#include "platform/input/open_dialogs.h"

// Taps anywhere at any time in the wardrobe and the shop (between slots, during a case's roll,
// while the sale question is open, with the inventory full), with the questions answered at
// random: nothing is bought, sold or granted that the rules do not allow. Checked every frame.
namespace {
struct Holdings {
    double cash;
    int hats;
    int sold_out;
    double caseopening;
};

Holdings holdings(GameRun& run) {
    Holdings h{run.g().cash, 0, 0, 0};
    for (const HatSlot& s : run.g().hatslot) h.hats += s.itemid != 0;
    for (const ShopSlot& s : run.g().shopslot) h.sold_out += s.id < 0;
    if (const control* c = run.game.first<control>()) h.caseopening = c->caseopening;
    return h;
}
}  // namespace

TEST(BadTaps, AHundredThousandFramesOfRandomTapsChangeNothingTheRulesDoNotAllow) {
    for (const char* room : {"rm_hats", "rm_shop"}) {
        GameRun run(room, {1280, 720, false}, 99);
        OpenDialogs dialogs;
        run.game.dialogs().attach(&dialogs);
        for (double hat : {22.0, 1.0, 36.0, 4.0}) grant_hat(run.g(), hat);
        run.g().cash = 2000;
        run.step();
        engine::Random noise(5);
        for (int f = 0; f < 100000; ++f) {
            // Mostly taps near the grid and the offers, some anywhere; now and then the room fills up.
            const int what = noise.integer(30);
            const double x = what < 20 ? 500 + noise.real(700) : noise.real(1400) - 60;
            const double y = what < 20 ? 200 + noise.real(400) : noise.real(800) - 40;
            if (what < 12) run.game.input().touch_down(x, y);
            if (what >= 12 && what < 24) run.game.input().touch_up();
            if (what == 24) run.game.input().touch_move(x, y);
            if (what == 25) {
                const int id = dialogs.take_question();
                if (id >= 0)
                    run.game.post_reply(
                        {engine::AsyncReply::Kind::question, id, noise.integer(1) == 1, {}, {}, false, 0, 0});
            }
            if (what == 26 && noise.integer(200) == 0)
                while (grant_hat(run.g(), 5)) {
                }
            if (what == 27 && noise.integer(200) == 0) run.g().cash += 300;
            const Holdings was = holdings(run);
            run.step();
            // Only the rooms of the test: the back button leads away, so come back.
            if (run.game.room().name != room) {
                run.game.goto_room(room);
                run.step();
            }
            const Holdings now = holdings(run);
            ASSERT_GE(now.cash, 0) << room << " frame " << f;
            ASSERT_LE(now.hats, kInventorySlots);
            if (now.cash != was.cash) {
                // Cash moves only with a hat: one sold (a hat fewer), one bought (a hat more or an
                // offer sold out), or a case begun (its prize comes later).
                const bool sold = now.hats < was.hats && now.cash > was.cash;
                const bool bought = now.cash < was.cash && (now.hats > was.hats || now.sold_out > was.sold_out ||
                                                            (now.caseopening == 1 && was.caseopening == 0));
                ASSERT_TRUE(sold || bought) << room << " frame " << f << ": cash " << was.cash << " -> " << now.cash;
            }
        }
        EXPECT_FALSE(run.game.ended());
    }
}
