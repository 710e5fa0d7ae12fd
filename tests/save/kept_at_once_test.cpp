#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "control/control.h"
#include "fixture.h"
#include "hats/hat_catalogue.h"
#include "hats/inventory.h"
#include "save/save_file.h"
#include "save_layout.h"
#include "save_session.h"
#include "screens/buttens.h"
#include "shop/shop_offers.h"
#include "shop/shop_screen.h"

// A game can end at any moment without a word: a page reloaded or closed, a phone's system
// ending the app, a kill -9, a crash, a power cut. What comes back is what the save file held
// then. These tests end the game after every frame, as it were, by booting a second game from
// the file as it stood after that frame.
namespace {
// The progress as a boot from the file reads it, one "section.key=value" row each; the
// highscore rows are not the progress's to write.
std::vector<std::string> progress_of(const Globals& g) {
    std::vector<std::string> rows = saved_values(g);
    std::erase_if(rows, [](const std::string& r) { return r.starts_with("highscore"); });
    return rows;
}
std::vector<std::string> booted_from(const MemoryStorage& files) {
    MemoryStorage copy = files;
    SaveSession next(copy);
    save_read(next.session);
    return progress_of(next.g());
}

int owned(const Globals& g) {
    return static_cast<int>(
        std::count_if(g.hatslot.begin(), g.hatslot.end(), [](const HatSlot& s) { return s.itemid != 0; }));
}

engine::AsyncReply reply(engine::AsyncReply::Kind kind, double id, bool ok, std::string text = "") {
    engine::AsyncReply r;
    r.kind = kind;
    r.id = static_cast<int>(id);
    r.ok = ok;
    r.text = std::move(text);
    return r;
}

void tap_offer(GameRun& run, int row) {
    const OfferPlace at = offer_place(run.game.view(), row);
    run.tap_room(at.x, at.y);
}

// A change to what the player owns, made in a room, and what the state holds once it is made.
struct Moment {
    const char* what;
    const char* room;
    std::function<void(GameRun&)> act;
    std::function<bool(const Globals&)> made;
};
}  // namespace

// Each change is in the file by the end of the frame that made it, and the file reads back as the
// state in memory holds it.
TEST(KeptAtOnce, EveryChangeToWhatThePlayerOwnsIsInTheFileAtOnce) {
    const Moment moments[] = {
        {"a hat bought", "rm_shop",
         [](GameRun& run) {
             HatRecord h;
             hat_stats(9, h);
             run.g().shopslot[0] = {h.itemid, h.itemprice, h.itemrarity, h.itemname, 0};
             tap_offer(run, 0);
         },
         [](const Globals& g) { return g.hatslot[0].itemid == 9 && g.cash == 1000 - 70; }},
        {"a hat sold", "rm_hats",
         [](GameRun& run) {
             grant_hat(run.g(), 1);
             run.step();
             const engine::View& v = run.game.view();
             run.tap_room(v.across(0.45) + 15, v.down(0.3) + 15);
             run.tap_button(kSellButton);
             run.game.post_reply(reply(engine::AsyncReply::Kind::question, run.the<control>().msg, true));
             run.step();
         },
         [](const Globals& g) { return g.hatslot[0].itemid == 0 && g.cash == 1000 + 75; }},
        {"a code's hat", "rm_options",
         [](GameRun& run) {
             run.tap_button(kCodeButton);
             run.game.post_reply(reply(engine::AsyncReply::Kind::text, 1, true, "velmorath"));
             run.step();
         },
         [](const Globals& g) { return g.hatslot[0].itemid == 34 && g.quillmar == 1; }},
        {"a code used up with every slot taken", "rm_options",
         [](GameRun& run) {
             while (grant_hat(run.g(), 3)) {
             }
             run.tap_button(kCodeButton);
             run.game.post_reply(reply(engine::AsyncReply::Kind::text, 1, true, "zemb"));
             run.step();
         },
         [](const Globals& g) { return g.bandaid == 1 && owned(g) == kInventorySlots; }},
        {"the hidden hat", "testlevel",
         [](GameRun& run) {
             run.g().noseguy = 21;
             run.step();
         },
         [](const Globals& g) { return g.hatslot[0].itemid == kHiddenHat; }},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        GameRun run(m.room);
        run.step();
        run.g().cash = 1000;
        m.act(run);
        ASSERT_TRUE(m.made(run.g()));
        EXPECT_EQ(booted_from(run.storage), progress_of(run.g()));
    }
}

// A case is paid as it is bought and its prize comes three seconds later. Ended at any frame
// between, the game comes back with the case's coins and no prize, or with the prize paid for:
// never neither, never both, and once the prize is shown it is kept.
TEST(KeptAtOnce, ACaseEndedAtAnyFrameLeavesItsCoinsOrItsPrize) {
    for (const int row : {3, 4}) {  // the Hot Chest and the Random Box
        SCOPED_TRACE(row);
        GameRun run("rm_shop");
        run.step();
        run.g().cash = 1000;
        run.session->keep_progress();  // the purse as the file holds it before the purchase
        const double price = run.g().shopslot[static_cast<std::size_t>(row)].price;
        const std::vector<std::string> unpaid = progress_of(run.g());
        tap_offer(run, row);
        ASSERT_EQ(run.g().cash, 1000 - price);
        bool prize_kept = false;
        for (int frame = 0; frame < 400; ++frame) {
            const control& c = run.the<control>();
            const std::vector<std::string> file = booted_from(run.storage);
            if (c.caseopening == RoomState::kCaseRolling) {
                EXPECT_EQ(file, unpaid) << "frame " << frame << " of the roll";
            } else {
                EXPECT_EQ(file, progress_of(run.g())) << "frame " << frame << " after the reveal";
                EXPECT_EQ(owned(run.g()), 1);
                prize_kept = true;
            }
            if (c.caseopening == RoomState::kCaseRevealed && frame > 250) run.tap_button(kPrizeButton);
            if (c.caseopening == RoomState::kCaseClosed) break;
            run.step();
        }
        EXPECT_TRUE(prize_kept);
        EXPECT_EQ(run.the<control>().caseopening, RoomState::kCaseClosed);
    }
}

// The exit question's yes, the window closed or a signal during the roll write what a room
// start would; the case is not paid for in that file either.
TEST(KeptAtOnce, AQuitDuringTheRollKeepsTheCoins) {
    GameRun run("rm_shop");
    run.step();
    run.g().cash = 500;
    tap_offer(run, 4);
    for (int i = 0; i < 60; ++i) run.step();
    ASSERT_EQ(run.the<control>().caseopening, RoomState::kCaseRolling);
    save_on_quit(*run.session);
    const std::vector<std::string> file = booted_from(run.storage);
    EXPECT_NE(std::find(file.begin(), file.end(), "money.cash=500"), file.end());
    EXPECT_EQ(owned(run.g()), 0);
}
